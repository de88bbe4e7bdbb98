#include "gui/LoginGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gui/ScreenParts.h"

LoginGUI::LoginGUI() {
    const platform::ContainerPtr panel = AddLoginPanel("login_to_play_online", 60, "login.back");
    platform::ButtonPtr signIn =
        MakeButton("login.signIn", "b_login0000", true, [] { Scaffold_Mobile::SignIn(); });
    ScreenParts::SetButtonWord(*signIn, TextManager::getText("sign_in"),
                               ScreenParts::SIGN_IN_WORD_BOX, ScreenParts::SIGN_IN_WORD_SIZE,
                               ScreenParts::SIGN_IN_WORD_SHADOW);
    signIn->setPosition((GetPanelBg()->width() - signIn->width()) / 2, 230 - signIn->height() / 2);
    panel->addChild(signIn);
}
