/*
 * Attaches the gift windows to a kind definition chosen by its code; any other code is left
 * untouched.
 */
#include "stock_documents/GiftKinds.h"

#include "stock_documents/GiftWindows.h"

void CompleteGiftKind(KindDefinition &s)
{
    if (s.code == QLatin1String(gifts::Hzd::code))
        borrowing::SetWindows<gifts::Hzd>(s);
    else if (s.code == QLatin1String(gifts::Zsd::code))
        borrowing::SetWindows<gifts::Zsd>(s);
}
