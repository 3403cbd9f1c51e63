; SPDX-License-Identifier: GPL-3.0-or-later
; The setup's and the uninstaller's own texts in the three languages, worded as the program's
; translations (i18n/*.ts) word things. $INSTDIR, $R0 and $R9 are filled in when shown.

LangString KeloraName ${LANG_ENGLISH} "Kelora"
LangString KeloraName ${LANG_SINHALA} "කෙලෝරා"
LangString KeloraName ${LANG_TAMIL} "கெலோரா"

LangString KeloraLicenceNote ${LANG_ENGLISH} "Kelora is free software: you may use, share and change it under these terms."
LangString KeloraLicenceNote ${LANG_SINHALA} "කෙලෝරා නිදහස් මෘදුකාංගයකි: මෙම කොන්දේසි යටතේ ඔබට එය භාවිත කිරීමට, බෙදා ගැනීමට සහ වෙනස් කිරීමට හැකිය."
LangString KeloraLicenceNote ${LANG_TAMIL} "கெலோரா கட்டற்ற மென்பொருள்: இந்த நிபந்தனைகளின் கீழ் நீங்கள் அதைப் பயன்படுத்தலாம், பகிரலாம், மாற்றலாம்."

LangString KeloraSectionProgram ${LANG_ENGLISH} "Kelora"
LangString KeloraSectionProgram ${LANG_SINHALA} "කෙලෝරා"
LangString KeloraSectionProgram ${LANG_TAMIL} "கெலோரா"

LangString KeloraSectionDesktop ${LANG_ENGLISH} "Desktop shortcut"
LangString KeloraSectionDesktop ${LANG_SINHALA} "වැඩතලයේ කෙටිමඟ"
LangString KeloraSectionDesktop ${LANG_TAMIL} "மேசைத்திரைக் குறுக்குவழி"

LangString KeloraRunning ${LANG_ENGLISH} "Kelora is running. Close it (the cross at the top right of its window), then press Retry."
LangString KeloraRunning ${LANG_SINHALA} "කෙලෝරා ක්‍රියාත්මක වෙමින් පවතී. එය වසා (එහි කවුළුවේ ඉහළ දකුණු කෙළවරේ ඇති කතිරය), නැවත උත්සාහ කරන්න ඔබන්න."
LangString KeloraRunning ${LANG_TAMIL} "கெலோரா இயங்கிக்கொண்டிருக்கிறது. அதை மூடி (அதன் சாளரத்தின் மேல் வலது மூலையில் உள்ள பெருக்கல் குறி), பின்னர் மீண்டும் முயல் என்பதை அழுத்தவும்."

LangString KeloraNeedsWindows10 ${LANG_ENGLISH} "Kelora needs Windows 10 or later."
LangString KeloraNeedsWindows10 ${LANG_SINHALA} "කෙලෝරා සඳහා Windows 10 හෝ ඊට පසු අනුවාදයක් අවශ්‍යයි."
LangString KeloraNeedsWindows10 ${LANG_TAMIL} "கெலோராவுக்கு Windows 10 அல்லது அதற்குப் பிந்தைய பதிப்பு தேவை."

LangString KeloraNewerInstalled ${LANG_ENGLISH} "Kelora $R0 is installed, which is newer than this setup's ${VERSION}. Replace it with the older version?"
LangString KeloraNewerInstalled ${LANG_SINHALA} "මෙම ස්ථාපකයේ ${VERSION} අනුවාදයට වඩා අලුත් කෙලෝරා $R0 ස්ථාපනය කර ඇත. එය පැරණි අනුවාදයෙන් ප්‍රතිස්ථාපනය කරන්නද?"
LangString KeloraNewerInstalled ${LANG_TAMIL} "இந்த நிறுவியின் ${VERSION} பதிப்பை விடப் புதிய கெலோரா $R0 நிறுவப்பட்டுள்ளது. அதைப் பழைய பதிப்பால் மாற்றவா?"

LangString KeloraFolderUnusable ${LANG_ENGLISH} "Kelora cannot be installed in $INSTDIR: the folder cannot be made or written to. Name a full path on a drive that can be written to."
LangString KeloraFolderUnusable ${LANG_SINHALA} "කෙලෝරා $INSTDIR තුළ ස්ථාපනය කළ නොහැක: ෆෝල්ඩරය සෑදීමට හෝ එයට ලිවීමට නොහැක. ලිවිය හැකි ධාවකයක සම්පූර්ණ මාර්ගයක් දෙන්න."
LangString KeloraFolderUnusable ${LANG_TAMIL} "கெலோராவை $INSTDIR இல் நிறுவ முடியாது: கோப்புறையை உருவாக்கவோ அதில் எழுதவோ முடியவில்லை. எழுதக்கூடிய இயக்ககத்தில் ஒரு முழுப் பாதையைக் கொடுக்கவும்."

LangString KeloraCouldNotWrite ${LANG_ENGLISH} "Kelora could not be installed: $R9 could not be written. Nothing was changed."
LangString KeloraCouldNotWrite ${LANG_SINHALA} "කෙලෝරා ස්ථාපනය කළ නොහැකි විය: $R9 ලිවිය නොහැකි විය. කිසිවක් වෙනස් කළේ නැත."
LangString KeloraCouldNotWrite ${LANG_TAMIL} "கெலோராவை நிறுவ முடியவில்லை: $R9 ஐ எழுத முடியவில்லை. எதுவும் மாற்றப்படவில்லை."

LangString KeloraCouldNotRemove ${LANG_ENGLISH} "Kelora could not be removed completely: $R9 could not be deleted. Close what uses it and uninstall again."
LangString KeloraCouldNotRemove ${LANG_SINHALA} "කෙලෝරා සම්පූර්ණයෙන් ඉවත් කළ නොහැකි විය: $R9 මකා දැමිය නොහැකි විය. එය භාවිත කරන දේ වසා නැවත අස්ථාපනය කරන්න."
LangString KeloraCouldNotRemove ${LANG_TAMIL} "கெலோராவை முழுமையாக அகற்ற முடியவில்லை: $R9 ஐ நீக்க முடியவில்லை. அதைப் பயன்படுத்துவதை மூடி மீண்டும் நிறுவல் நீக்கவும்."

LangString KeloraInUse ${LANG_ENGLISH} "Kelora was not removed: $R9 is in use by another program. Close it and uninstall again."
LangString KeloraInUse ${LANG_SINHALA} "කෙලෝරා ඉවත් නොකෙරිණි: $R9 වෙනත් වැඩසටහනක් භාවිත කරයි. එය වසා නැවත අස්ථාපනය කරන්න."
LangString KeloraInUse ${LANG_TAMIL} "கெலோரா அகற்றப்படவில்லை: $R9 ஐ வேறொரு நிரல் பயன்படுத்துகிறது. அதை மூடி மீண்டும் நிறுவல் நீக்கவும்."
