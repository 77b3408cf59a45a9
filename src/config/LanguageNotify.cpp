/*
 * Ties each object's registration with the translation manager to its construction and
 * destruction.
 */
#include "config/LanguageNotify.h"

#include "config/LinkTranslatorManage.h"

LanguageNotify::LanguageNotify()
{
    LinkTranslatorManage::Instance()->addLanguageNotifyWidget(this);
}

LanguageNotify::~LanguageNotify()
{
    LinkTranslatorManage::Instance()->removeLanguageNotifyWidget(this);
}
