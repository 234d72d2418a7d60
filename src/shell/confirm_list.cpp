/*
 * Runs the waiting handlers whose screens still exist.
 */
#include "shell/confirm_list.h"

#include <utility>

void ConfirmList::confirm() {
    // The list is emptied first, so a handler may add to it without upsetting this loop.
    for (const Entry& entry : std::exchange(entries_, {})) {
        if (entry.screen && !entry.screen->object().isDoomed()) entry.call();
    }
}
