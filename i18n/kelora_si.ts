<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="si">
<context>
    <name>AboutNames</name>
    <message>
        <source>Back to Kelora</source>
        <translation>කෙලෝරා වෙත ආපසු</translation>
    </message>
    <message>
        <source>Closes this window and shows the Kelora window again</source>
        <translation>මෙම කවුළුව වසා කෙලෝරා කවුළුව නැවත පෙන්වයි</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>not a web address: %1</source>
        <translation>වෙබ් ලිපිනයක් නොවේ: %1</translation>
    </message>
    <message>
        <source>no web browser could be started</source>
        <translation>කිසිදු වෙබ් බ්‍රවුසරයක් ආරම්භ කළ නොහැකි විය</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit</source>
        <translation>මෙම උදව් පෙන්වා පිටවෙයි</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>අනුවාදය පෙන්වා පිටවෙයි</translation>
    </message>
    <message>
        <source>Usage: kelora [--help | --version]</source>
        <translation>භාවිතය: kelora [--help | --version]</translation>
    </message>
    <message>
        <source>Kelora opens Sri Lankan newspapers, news and learning sites from one picture window.</source>
        <translation>කෙලෝරා එක් පින්තූර කවුළුවකින් ශ්‍රී ලාංකේය පුවත්පත්, පුවත් සහ අධ්‍යාපන වෙබ් අඩවි විවෘත කරයි.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>විකල්ප:</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later; there is no warranty.</source>
        <translation>GNU සාමාන්‍ය පොදු බලපත්‍රයේ 3 වන අනුවාදය හෝ ඊට පසු අනුවාදයක් යටතේ නිදහස් මෘදුකාංගයකි; කිසිදු වගකීමක් නැත.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>&apos;%1&apos; නොදන්නා විකල්පයකි</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>&apos;%1&apos; අනපේක්ෂිත පරාමිතියකි</translation>
    </message>
    <message>
        <source>no option given</source>
        <translation>විකල්පයක් දී නැත</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>&apos;%1&apos; විකල්පය අගයක් නොගනී</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Kelora</source>
        <translation>කෙලෝරා</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>හරි</translation>
    </message>
</context>
<context>
    <name>PortalNames</name>
    <message>
        <source>Rivira newspaper</source>
        <translation>රිවිර පුවත්පත</translation>
    </message>
    <message>
        <source>Government Information Centre</source>
        <translation>රජයේ තොරතුරු මධ්‍යස්ථානය</translation>
    </message>
    <message>
        <source>Budusarana newspaper</source>
        <translation>බුදුසරණ පුවත්පත</translation>
    </message>
    <message>
        <source>Irudina newspaper</source>
        <translation>ඉරුදින පුවත්පත</translation>
    </message>
    <message>
        <source>Kapruka English-Sinhala dictionary</source>
        <translation>කප්‍රුක ඉංග්‍රීසි-සිංහල ශබ්ද කෝෂය</translation>
    </message>
    <message>
        <source>Wijeya newspapers</source>
        <translation>විජය පුවත්පත්</translation>
    </message>
    <message>
        <source>Lankadeepa newspaper</source>
        <translation>ලංකාදීප පුවත්පත</translation>
    </message>
    <message>
        <source>Kelora web site</source>
        <translation>කෙලෝරා වෙබ් අඩවිය</translation>
    </message>
    <message>
        <source>News 1st</source>
        <translation>නිව්ස් ෆස්ට්</translation>
    </message>
    <message>
        <source>Ada Derana Sinhala news</source>
        <translation>අද දෙරණ සිංහල පුවත්</translation>
    </message>
    <message>
        <source>Government Gazette in the Dinamina newspaper</source>
        <translation>දිනමිණ පුවත්පතේ ගැසට් පත්‍රය</translation>
    </message>
    <message>
        <source>Encyclopaedia Britannica</source>
        <translation>බ්‍රිටැනිකා විශ්ව කෝෂය</translation>
    </message>
    <message>
        <source>Discovery Kids</source>
        <translation>ඩිස්කවරි කිඩ්ස්</translation>
    </message>
    <message>
        <source>National Geographic Kids</source>
        <translation>නැෂනල් ජියෝග්‍රැෆික් කිඩ්ස්</translation>
    </message>
    <message>
        <source>SchoolNet Sri Lanka</source>
        <translation>ස්කූල්නෙට් ශ්‍රී ලංකා</translation>
    </message>
    <message>
        <source>Online English lessons</source>
        <translation>අන්තර්ජාලයේ ඉංග්‍රීසි පාඩම්</translation>
    </message>
    <message>
        <source>Webmath</source>
        <translation>වෙබ්මැත්</translation>
    </message>
    <message>
        <source>Public administration circulars</source>
        <translation>රාජ්‍ය පරිපාලන චක්‍රලේඛ</translation>
    </message>
    <message>
        <source>skoool Sri Lanka</source>
        <translation>ස්කූල් ශ්‍රී ලංකා</translation>
    </message>
    <message>
        <source>Ketapath Pawura</source>
        <translation>කැටපත් පවුර</translation>
    </message>
    <message>
        <source>Madura English-Sinhala dictionary</source>
        <translation>මධුර ඉංග්‍රීසි-සිංහල ශබ්ද කෝෂය</translation>
    </message>
    <message>
        <source>Danuma</source>
        <translation>දැනුම</translation>
    </message>
    <message>
        <source>Sinhala Wikipedia</source>
        <translation>සිංහල විකිපීඩියා</translation>
    </message>
    <message>
        <source>Starfall reading lessons</source>
        <translation>ස්ටාර්ෆෝල් කියවීමේ පාඩම්</translation>
    </message>
    <message>
        <source>550 Jataka stories</source>
        <translation>පන්සිය පනස් ජාතක කතා</translation>
    </message>
    <message>
        <source>Wedananasala medical information</source>
        <translation>වෙදනැණසල වෛද්‍ය තොරතුරු</translation>
    </message>
    <message>
        <source>Vidunena A/L science</source>
        <translation>විදුනැණ උසස් පෙළ විද්‍යාව</translation>
    </message>
    <message>
        <source>National Institute of Education</source>
        <translation>ජාතික අධ්‍යාපන ආයතනය</translation>
    </message>
    <message>
        <source>Lovada Sangarawa</source>
        <translation>ලෝවැඩ සඟරාව</translation>
    </message>
    <message>
        <source>Sirith Maldama</source>
        <translation>සිරිත් මල්දම</translation>
    </message>
    <message>
        <source>Subhashithaya</source>
        <translation>සුභාෂිතය</translation>
    </message>
    <message>
        <source>O/L Science II (2009)</source>
        <translation>සාමාන්‍ය පෙළ විද්‍යාව II (2009)</translation>
    </message>
    <message>
        <source>O/L Mathematics I (2009)</source>
        <translation>සාමාන්‍ය පෙළ ගණිතය I (2009)</translation>
    </message>
    <message>
        <source>Learn Sinhala</source>
        <translation>සිංහල ඉගෙන ගනිමු</translation>
    </message>
    <message>
        <source>O/L Mathematics II (2009)</source>
        <translation>සාමාන්‍ය පෙළ ගණිතය II (2009)</translation>
    </message>
    <message>
        <source>O/L Science I (2009)</source>
        <translation>සාමාන්‍ය පෙළ විද්‍යාව I (2009)</translation>
    </message>
    <message>
        <source>A/L Agriculture</source>
        <translation>උසස් පෙළ කෘෂිකර්මය</translation>
    </message>
    <message>
        <source>Department of Examinations</source>
        <translation>විභාග දෙපාර්තමේන්තුව</translation>
    </message>
    <message>
        <source>A Sinhala novelist&apos;s works</source>
        <translation>සිංහල නවකතාකරුවකුගේ කෘති</translation>
    </message>
    <message>
        <source>Tripitaka</source>
        <translation>ත්‍රිපිටකය</translation>
    </message>
    <message>
        <source>Ape Daham Pasala Dhamma school</source>
        <translation>අපේ දහම් පාසල</translation>
    </message>
    <message>
        <source>About Kelora</source>
        <translation>කෙලෝරා ගැන</translation>
    </message>
    <message>
        <source>Shows who made Kelora</source>
        <translation>කෙලෝරා සෑදූ අය පෙන්වයි</translation>
    </message>
    <message>
        <source>Lakbima newspaper</source>
        <translation>ලක්බිම පුවත්පත</translation>
    </message>
    <message>
        <source>Dinamina newspaper</source>
        <translation>දිනමිණ පුවත්පත</translation>
    </message>
    <message>
        <source>Divaina newspaper</source>
        <translation>දිවයින පුවත්පත</translation>
    </message>
    <message>
        <source>Vidusara newspaper</source>
        <translation>විදුසර පුවත්පත</translation>
    </message>
    <message>
        <source>Silumina newspaper</source>
        <translation>සිළුමිණ පුවත්පත</translation>
    </message>
    <message>
        <source>Close Kelora</source>
        <translation>කෙලෝරා වසන්න</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>වැඩසටහන අවසන් කරයි</translation>
    </message>
    <message>
        <source>Minimise Kelora</source>
        <translation>කෙලෝරා අවම කරන්න</translation>
    </message>
    <message>
        <source>Minimises the window to the task bar</source>
        <translation>කවුළුව කාර්ය තීරුවට අවම කරයි</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>kelora: no display could be opened; Kelora needs a desktop session (X11 or Wayland)</source>
        <translation>kelora: කිසිදු තිරයක් විවෘත කළ නොහැකි විය; කෙලෝරා සඳහා වැඩතල සැසියක් අවශ්‍යයි (X11 හෝ Wayland)</translation>
    </message>
    <message>
        <source>kelora: no installed font can draw Sinhala, so the buttons&apos; captions cannot be read; install the package fonts-noto-core</source>
        <translation>kelora: සිංහල පෙන්විය හැකි අකුරු මුහුණතක් ස්ථාපනය කර නැති බැවින් බොත්තම්වල සටහන් කියවිය නොහැක; fonts-noto-core පැකේජය ස්ථාපනය කරන්න</translation>
    </message>
    <message>
        <source>kelora: no installed font can draw Sinhala, so the buttons&apos; captions cannot be read; add the Sinhala Supplemental Fonts in Settings, Apps, Optional features</source>
        <translation>kelora: සිංහල පෙන්විය හැකි අකුරු මුහුණතක් ස්ථාපනය කර නැති බැවින් බොත්තම්වල සටහන් කියවිය නොහැක; සැකසීම්, යෙදුම්, විකල්ප විශේෂාංග යටතේ සිංහල අතිරේක අකුරු එක් කරන්න</translation>
    </message>
    <message>
        <source>No font on this computer can draw Sinhala, so the captions of Kelora&apos;s buttons cannot be read.

Add the Sinhala Supplemental Fonts in Settings, Apps, Optional features, then start Kelora again.</source>
        <translation>මෙම පරිගණකයේ සිංහල පෙන්විය හැකි අකුරු මුහුණතක් නැති බැවින් කෙලෝරා බොත්තම්වල සටහන් කියවිය නොහැක.

සැකසීම්, යෙදුම්, විකල්ප විශේෂාංග යටතේ සිංහල අතිරේක අකුරු එක් කර, කෙලෝරා නැවත ආරම්භ කරන්න.</translation>
    </message>
    <message>
        <source>Kelora cannot start: the environment variable %1 is &apos;%2&apos;, which names no platform that Kelora has. Kelora has: %3.

Remove the variable %1, or set it to one of those.</source>
        <translation>කෙලෝරා ආරම්භ කළ නොහැක: %1 පරිසර විචල්‍යයේ අගය &apos;%2&apos; වන අතර, එය කෙලෝරා සතු කිසිදු වේදිකාවක් නම් නොකරයි. කෙලෝරා සතු වේදිකා: %3.

%1 විචල්‍යය ඉවත් කරන්න, නැතහොත් එය ඒවායින් එකකට සකසන්න.</translation>
    </message>
</context>
</TS>
