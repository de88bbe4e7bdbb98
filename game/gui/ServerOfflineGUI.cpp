/*
 * Builds the whole notice in its constructor with one inherited AddLoginPanel call.
 */
#include "gui/ServerOfflineGUI.h"

ServerOfflineGUI::ServerOfflineGUI() {
    AddLoginPanel("server_offline", 120, "offline.back");
}
