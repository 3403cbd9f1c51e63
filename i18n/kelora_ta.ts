<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>AboutNames</name>
    <message>
        <source>Back to Kelora</source>
        <translation>கெலோராவுக்குத் திரும்பு</translation>
    </message>
    <message>
        <source>Closes this window and shows the Kelora window again</source>
        <translation>இந்தச் சாளரத்தை மூடி கெலோரா சாளரத்தை மீண்டும் காட்டுகிறது</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>not a web address: %1</source>
        <translation>இணைய முகவரி அல்ல: %1</translation>
    </message>
    <message>
        <source>no web browser could be started</source>
        <translation>எந்த இணைய உலாவியையும் தொடங்க முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit</source>
        <translation>இந்த உதவியைக் காட்டி வெளியேறும்</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>பதிப்பைக் காட்டி வெளியேறும்</translation>
    </message>
    <message>
        <source>Usage: kelora [--help | --version]</source>
        <translation>பயன்பாடு: kelora [--help | --version]</translation>
    </message>
    <message>
        <source>Kelora opens Sri Lankan newspapers, news and learning sites from one picture window.</source>
        <translation>கெலோரா ஒரே படச் சாளரத்திலிருந்து இலங்கைச் செய்தித்தாள்கள், செய்திகள் மற்றும் கல்வித் தளங்களைத் திறக்கிறது.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>விருப்பங்கள்:</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later; there is no warranty.</source>
        <translation>GNU பொது மக்கள் உரிமம், பதிப்பு 3 அல்லது அதற்குப் பிந்தைய பதிப்பின் கீழ் கட்டற்ற மென்பொருள்; எந்த உத்தரவாதமும் இல்லை.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>தெரியாத விருப்பம் &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>எதிர்பாராத அளபுரு &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no option given</source>
        <translation>விருப்பம் எதுவும் கொடுக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>விருப்பம் &apos;%1&apos; மதிப்பை ஏற்காது</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Kelora</source>
        <translation>கெலோரா</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
</context>
<context>
    <name>PortalNames</name>
    <message>
        <source>Rivira newspaper</source>
        <translation>ரிவிர செய்தித்தாள்</translation>
    </message>
    <message>
        <source>Government Information Centre</source>
        <translation>அரசாங்கத் தகவல் நிலையம்</translation>
    </message>
    <message>
        <source>Budusarana newspaper</source>
        <translation>புதுசரண செய்தித்தாள்</translation>
    </message>
    <message>
        <source>Irudina newspaper</source>
        <translation>இருதின செய்தித்தாள்</translation>
    </message>
    <message>
        <source>Kapruka English-Sinhala dictionary</source>
        <translation>கப்ருக ஆங்கில-சிங்கள அகராதி</translation>
    </message>
    <message>
        <source>Wijeya newspapers</source>
        <translation>விஜய செய்தித்தாள்கள்</translation>
    </message>
    <message>
        <source>Lankadeepa newspaper</source>
        <translation>லங்காதீப செய்தித்தாள்</translation>
    </message>
    <message>
        <source>Kelora web site</source>
        <translation>கெலோரா இணையத்தளம்</translation>
    </message>
    <message>
        <source>News 1st</source>
        <translation>நியூஸ் ஃபெர்ஸ்ட்</translation>
    </message>
    <message>
        <source>Ada Derana Sinhala news</source>
        <translation>அத தெரண சிங்களச் செய்திகள்</translation>
    </message>
    <message>
        <source>Government Gazette in the Dinamina newspaper</source>
        <translation>தினமின செய்தித்தாளில் அரச வர்த்தமானி</translation>
    </message>
    <message>
        <source>Encyclopaedia Britannica</source>
        <translation>பிரிட்டானிக்கா கலைக்களஞ்சியம்</translation>
    </message>
    <message>
        <source>Discovery Kids</source>
        <translation>டிஸ்கவரி கிட்ஸ்</translation>
    </message>
    <message>
        <source>National Geographic Kids</source>
        <translation>நேஷனல் ஜியோகிராஃபிக் கிட்ஸ்</translation>
    </message>
    <message>
        <source>SchoolNet Sri Lanka</source>
        <translation>ஸ்கூல்நெட் இலங்கை</translation>
    </message>
    <message>
        <source>Online English lessons</source>
        <translation>இணைய ஆங்கிலப் பாடங்கள்</translation>
    </message>
    <message>
        <source>Webmath</source>
        <translation>வெப்மேத்</translation>
    </message>
    <message>
        <source>Public administration circulars</source>
        <translation>பொது நிர்வாகச் சுற்றறிக்கைகள்</translation>
    </message>
    <message>
        <source>skoool Sri Lanka</source>
        <translation>ஸ்கூல் இலங்கை</translation>
    </message>
    <message>
        <source>Ketapath Pawura</source>
        <translation>கெட்டபத் பவுர</translation>
    </message>
    <message>
        <source>Madura English-Sinhala dictionary</source>
        <translation>மதுர ஆங்கில-சிங்கள அகராதி</translation>
    </message>
    <message>
        <source>Danuma</source>
        <translation>தெனும</translation>
    </message>
    <message>
        <source>Sinhala Wikipedia</source>
        <translation>சிங்கள விக்கிப்பீடியா</translation>
    </message>
    <message>
        <source>Starfall reading lessons</source>
        <translation>ஸ்டார்ஃபால் வாசிப்புப் பாடங்கள்</translation>
    </message>
    <message>
        <source>550 Jataka stories</source>
        <translation>550 ஜாதகக் கதைகள்</translation>
    </message>
    <message>
        <source>Wedananasala medical information</source>
        <translation>வெதநெனசல மருத்துவத் தகவல்</translation>
    </message>
    <message>
        <source>Vidunena A/L science</source>
        <translation>விதுநென உயர் தர விஞ்ஞானம்</translation>
    </message>
    <message>
        <source>National Institute of Education</source>
        <translation>தேசிய கல்வி நிறுவகம்</translation>
    </message>
    <message>
        <source>Lovada Sangarawa</source>
        <translation>லோவட சங்கராவ</translation>
    </message>
    <message>
        <source>Sirith Maldama</source>
        <translation>சிரித் மல்தம</translation>
    </message>
    <message>
        <source>Subhashithaya</source>
        <translation>சுபாஷிதய</translation>
    </message>
    <message>
        <source>O/L Science II (2009)</source>
        <translation>சாதாரண தர விஞ்ஞானம் II (2009)</translation>
    </message>
    <message>
        <source>O/L Mathematics I (2009)</source>
        <translation>சாதாரண தர கணிதம் I (2009)</translation>
    </message>
    <message>
        <source>Learn Sinhala</source>
        <translation>சிங்களம் கற்போம்</translation>
    </message>
    <message>
        <source>O/L Mathematics II (2009)</source>
        <translation>சாதாரண தர கணிதம் II (2009)</translation>
    </message>
    <message>
        <source>O/L Science I (2009)</source>
        <translation>சாதாரண தர விஞ்ஞானம் I (2009)</translation>
    </message>
    <message>
        <source>A/L Agriculture</source>
        <translation>உயர் தர விவசாயம்</translation>
    </message>
    <message>
        <source>Department of Examinations</source>
        <translation>பரீட்சைத் திணைக்களம்</translation>
    </message>
    <message>
        <source>A Sinhala novelist&apos;s works</source>
        <translation>ஒரு சிங்கள நாவலாசிரியரின் படைப்புகள்</translation>
    </message>
    <message>
        <source>Tripitaka</source>
        <translation>திரிபிடகம்</translation>
    </message>
    <message>
        <source>Ape Daham Pasala Dhamma school</source>
        <translation>அபே தஹம் பாசல அறநெறிப் பாடசாலை</translation>
    </message>
    <message>
        <source>About Kelora</source>
        <translation>கெலோரா பற்றி</translation>
    </message>
    <message>
        <source>Shows who made Kelora</source>
        <translation>கெலோராவை உருவாக்கியவர்களைக் காட்டுகிறது</translation>
    </message>
    <message>
        <source>Lakbima newspaper</source>
        <translation>லக்பிம செய்தித்தாள்</translation>
    </message>
    <message>
        <source>Dinamina newspaper</source>
        <translation>தினமின செய்தித்தாள்</translation>
    </message>
    <message>
        <source>Divaina newspaper</source>
        <translation>திவயின செய்தித்தாள்</translation>
    </message>
    <message>
        <source>Vidusara newspaper</source>
        <translation>விதுசர செய்தித்தாள்</translation>
    </message>
    <message>
        <source>Silumina newspaper</source>
        <translation>சிலுமின செய்தித்தாள்</translation>
    </message>
    <message>
        <source>Close Kelora</source>
        <translation>கெலோராவை மூடு</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>நிரலை முடிக்கிறது</translation>
    </message>
    <message>
        <source>Minimise Kelora</source>
        <translation>கெலோராவைச் சிறிதாக்கு</translation>
    </message>
    <message>
        <source>Minimises the window to the task bar</source>
        <translation>சாளரத்தைப் பணிப்பட்டிக்குச் சிறிதாக்குகிறது</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>kelora: no display could be opened; Kelora needs a desktop session (X11 or Wayland)</source>
        <translation>kelora: எந்தத் திரையையும் திறக்க முடியவில்லை; கெலோராவுக்கு ஒரு பணிமேடை அமர்வு தேவை (X11 அல்லது Wayland)</translation>
    </message>
    <message>
        <source>kelora: no installed font can draw Sinhala, so the buttons&apos; captions cannot be read; install the package fonts-noto-core</source>
        <translation>kelora: சிங்களத்தைக் காட்டக்கூடிய எழுத்துரு எதுவும் நிறுவப்படாததால் பொத்தான்களின் குறிப்புகளைப் படிக்க முடியாது; fonts-noto-core தொகுப்பை நிறுவவும்</translation>
    </message>
    <message>
        <source>kelora: no installed font can draw Sinhala, so the buttons&apos; captions cannot be read; add the Sinhala Supplemental Fonts in Settings, Apps, Optional features</source>
        <translation>kelora: சிங்களத்தைக் காட்டக்கூடிய எழுத்துரு எதுவும் நிறுவப்படாததால் பொத்தான்களின் குறிப்புகளைப் படிக்க முடியாது; அமைப்புகள், பயன்பாடுகள், விருப்ப அம்சங்கள் என்பதில் சிங்கள துணை எழுத்துருக்களைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>No font on this computer can draw Sinhala, so the captions of Kelora&apos;s buttons cannot be read.

Add the Sinhala Supplemental Fonts in Settings, Apps, Optional features, then start Kelora again.</source>
        <translation>இந்தக் கணினியில் சிங்களத்தைக் காட்டக்கூடிய எழுத்துரு எதுவும் இல்லாததால் கெலோராவின் பொத்தான்களின் குறிப்புகளைப் படிக்க முடியாது.

அமைப்புகள், பயன்பாடுகள், விருப்ப அம்சங்கள் என்பதில் சிங்கள துணை எழுத்துருக்களைச் சேர்த்து, கெலோராவை மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>Kelora cannot start: the environment variable %1 is &apos;%2&apos;, which names no platform that Kelora has. Kelora has: %3.

Remove the variable %1, or set it to one of those.</source>
        <translation>கெலோராவைத் தொடங்க முடியாது: %1 சூழல் மாறியின் மதிப்பு &apos;%2&apos;; அது கெலோராவிடம் உள்ள எந்தத் தளத்தையும் குறிக்கவில்லை. கெலோராவிடம் உள்ள தளங்கள்: %3.

%1 மாறியை நீக்கவும், அல்லது அதை அவற்றில் ஒன்றாக அமைக்கவும்.</translation>
    </message>
</context>
</TS>
