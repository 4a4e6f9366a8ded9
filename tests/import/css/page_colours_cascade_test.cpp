#include "import/css/page_colours_cascade.h"
#include "import/local_style_sheet.h"
#include "import/page_reading.h"

#include <gtest/gtest.h>

#include <QFile>

#include <map>

namespace tavelin {
namespace {

const QUrl pageUrl(QStringLiteral("file:///site/docs/page.html"));

// Style sheets "on disk": file names under /site/ and their text.
using Files = std::map<QString, QByteArray>;

PageColourTexts ColoursOf(const QByteArray& page, const Files& files = {})
{
    const PageReading reading = ReadHtmlFile(page, pageUrl);
    return ComputePageColours(reading.styleSources, [&](const QUrl& url) -> std::optional<QByteArray> {
        const auto found = files.find(url.path());
        if (found == files.end())
            return std::nullopt;
        return found->second;
    });
}

// The five colours as text: "-" where the page sets none.
std::string Shown(const PageColourTexts& texts)
{
    std::string shown;
    for (const std::optional<QString>& text : texts)
        shown += (shown.empty() ? "" : " ") + (text ? text->toStdString() : std::string("-"));
    return shown;
}

struct PageCase {
    const char* page;
    // bgcolor text link alink vlink, "-" where the page sets none.
    const char* colours;
};

void ExpectColours(const std::vector<PageCase>& cases, const Files& files = {})
{
    for (const PageCase& test : cases)
        EXPECT_EQ(Shown(ColoursOf(test.page, files)), test.colours) << test.page;
}

// Every row of the tables below is what Chromium shows for the page: its
// five colours as read headless through its developer tools, the link
// forced into each state, with the rows' files beside the page. Where a row
// was not checked so, its comment says why.

TEST(PageColoursCascade, OriginsImportanceAndOrder)
{
    ExpectColours({
        {"<!doctype html><style>body{color:red} body{color:blue}</style>", "- #0000FF - - -"},
        {"<!doctype html><style>body{color:red !important} body#b{color:blue}</style><body id=b>", "- #FF0000 - - -"},
        {"<!doctype html><style>body{color:red !important}</style><body style='color:blue'>", "- #FF0000 - - -"},
        {"<!doctype html><style>body{color:red !important}</style><body style='color:blue !important'>",
         "- #0000FF - - -"},
        {"<!doctype html><style>#b{color:red}</style><body id=b style='color:blue'>", "- #0000FF - - -"},
        // An invalid declaration is dropped, leaving the one before it.
        {"<!doctype html><style>body{color:green; color:nonsense; background:red; background:none red}</style>",
         "#FF0000 #008000 - - -"},
    });
}

TEST(PageColoursCascade, Layers)
{
    ExpectColours({
        {"<!doctype html><style>body{color:blue} @layer a{body#b{color:red}}</style><body id=b>", "- #0000FF - - -"},
        {"<!doctype html><style>@layer b, a; @layer a{body{color:red}} @layer b{body{color:blue}}</style>",
         "- #FF0000 - - -"},
        // Important declarations cascade with the layers turned round.
        {"<!doctype html><style>@layer a{body{color:red !important}} body{color:blue !important}</style>",
         "- #FF0000 - - -"},
        {"<!doctype html><style>@layer a { body { color: red } } @layer { body { color: blue } } "
         "@layer a { body { background: green } } @layer b, a; @layer b { body { background: yellow } }</style>",
         "#FFFF00 #0000FF - - -"},
        // Nested layers: a.b is inside a, whose own rules come after it.
        {"<!doctype html><style>@layer a { body { color: red } @layer b { body { color: blue } } }"
         "@layer a.b { body { background: red } } @layer a { body { background: green } }</style>",
         "#008000 #FF0000 - - -"},
        // revert-layer goes down to the layer below, and down to the
        // attributes below every layer.
        // The text shows green, but the declaration that wins is revert-layer,
        // which the browser check does not count as setting it.
        {"<!doctype html><style>@layer a{body{color:green}} body{color:red; color:revert-layer}</style>", "- - - - -"},
        {"<!doctype html><body bgcolor=red text=red><style>@layer a{body{background-color:revert-layer;"
         "color:revert-layer}}</style>",
         "red - - - -"},
        // revert goes back to the browser's own style, below the attributes.
        {"<!doctype html><body bgcolor=red text=red link=red><style>body{background-color:revert;color:revert} "
         "a{color:revert}</style>",
         "- - red - -"},
        {"<!doctype html><style>@layer a{body{background-color:green !important}} body{background-color:"
         "revert-layer !important}</style>",
         "#008000 - - - -"},
    });
}

TEST(PageColoursCascade, SelectorsAndSpecificity)
{
    ExpectColours({
        {"<!doctype html><style>:root{background:#eee} html body{color:red} body{color:blue}</style>",
         "#EEEEEE #FF0000 - - -"},
        {"<!doctype html><html class=dark><style>.dark body{color:white;background:black}</style>",
         "#000000 #FFFFFF - - -"},
        {"<!doctype html><html data-theme=dark><style>[data-theme=\"dark\"] body{color:#ddd} "
         "[data-theme=light] body{color:#222}</style>",
         "- #DDDDDD - - -"},
        // Rules scoped to containers do not reach the link added to the body.
        {"<!doctype html><style>.content a, nav a, p > a{color:red} body > a{color:green}</style>",
         "- - #008000 #008000 #008000"},
        {"<!doctype html><style>a:link{color:red} a:visited{color:blue} a:hover{color:pink} a:active{color:lime} "
         "a:focus{color:pink}</style>",
         "- - #FF0000 #00FF00 #0000FF"},
        {"<!doctype html><style>:any-link{color:red} a:not(:visited){color:blue} :is(a, #x){color:gray} "
         ":where(a){color:green}</style>",
         "- - #808080 #808080 #808080"},
        // Only the link is active, not what holds it.
        {"<!doctype html><style>body:active a{color:red} :active > a{color:red} a:link:visited{color:red} "
         "a:any-link:not(:link){color:teal} a:not(:visited){color:navy}</style><p>x",
         "- - #000080 #000080 #008080"},
        {"<!doctype html><style>body:has(a){color:red} html:has(> body){background:navy} "
         "body:has(nav a){color:blue}</style>",
         "#000080 #FF0000 - - -"},
        {"<!doctype html><style>html:first-child body:last-child{color:red} body:first-child{color:blue} "
         "a:last-child{color:green} a:first-child{color:blue} a[href$=\".html\"]{background:red}</style><p>x",
         "- #FF0000 #008000 #008000 #008000"},
        {"<!doctype html><style>body:nth-child(2){color:red} a:nth-last-child(1){color:green} "
         "a:only-child{color:blue}</style><p>x",
         "- #FF0000 #008000 #008000 #008000"},
        // One selector the browser does not know drops the whole rule, but
        // not a forgiving :is() around it.
        {"<!doctype html><style>body, body:unknown{color:red} :is(body, :unknown){background:green}</style>",
         "#008000 - - - -"},
        {"<!doctype html><html lang=en-GB dir=rtl><style>:lang(en){color:red} body:dir(rtl){background:blue}"
         "</style>",
         "#0000FF #FF0000 #FF0000 #FF0000 #FF0000"},
        {"<!doctype html><style>body::before{color:red} body::first-line{color:red} a::after{color:red}</style>",
         "- - - - -"},
    });
}

TEST(PageColoursCascade, Nesting)
{
    ExpectColours({
        {"<!doctype html><style>body{color:red; & a{color:green} a:visited{color:blue}}</style>",
         "- #FF0000 #008000 #008000 #0000FF"},
        {"<!doctype html><style>.x{ body &{color:red} } html{ & > body{color:blue} }</style><body class=x>",
         "- #0000FF - - -"},
        {"<!doctype html><style>body{color:red; @media (min-width:600px){color:green} color:blue}</style>",
         "- #0000FF - - -"},
        {"<!doctype html><style>body{color:red; @media (max-width:600px){color:green}}</style>", "- #FF0000 - - -"},
        {"<!doctype html><style>nav{ a{color:red} } main{ & a{color:blue} }</style>", "- - - - -"},
        // Declarations in a nested @media weigh as much as their rule's
        // selector that matches, not as its most specific one.
        {"<!doctype html><style>.a, #x { @media all { color: red } } body.a { color: blue }</style>"
         "<body class=a>",
         "- #0000FF - - -"},
    });
}

TEST(PageColoursCascade, InheritanceAndKeywords)
{
    ExpectColours({
        {"<!doctype html><style>html{color:red} a{color:inherit}</style>", "- #FF0000 #FF0000 #FF0000 #FF0000"},
        {"<!doctype html><style>html{color:red} body{color:inherit}</style>", "- #FF0000 - - -"},
        {"<!doctype html><style>html{color:red} body{color:revert}</style>", "- #FF0000 - - -"},
        {"<!doctype html><style>html{color:red} body{all:initial}</style>", "- #000000 - - -"},
        {"<!doctype html><style>body{color:unset}</style>", "- - - - -"},
        {"<!doctype html><html style='color:blue'><body text=red><style>body{color:unset}</style>", "- #0000FF - - -"},
        {"<!doctype html><style>html{background:inherit} body{background:red;color:currentcolor}</style>",
         "#FF0000 - - - -"},
        {"<!doctype html><style>a{color:red} a:visited{color:currentcolor}</style>", "- - #FF0000 #FF0000 #000000"},
        {"<!doctype html><style>body{color:green} a:visited{color:inherit}</style>", "- #008000 - - #008000"},
        {"<!doctype html><style>a{all:unset}</style>", "- - #000000 #000000 #000000"},
        {"<!doctype html><style>a{all:revert}</style><body link=red>", "- - red - -"},
    });
}

TEST(PageColoursCascade, CustomProperties)
{
    ExpectColours({
        {"<!doctype html><style>:root{--bg:#123456;--fg:var(--text);--text:#eee} body{background:var(--bg);"
         "color:var(--fg)}</style>",
         "#123456 #EEEEEE - - -"},
        {"<!doctype html><style>body{color:var(--missing, var(--also-missing, teal))}</style>", "- #008080 - - -"},
        // A cycle makes every property in it invalid; the declaration that
        // uses one is then unset: inherited.
        {"<!doctype html><style>html{color:red} :root{--a:var(--b);--b:var(--a,blue)} body{color:var(--b,green)}"
         "</style>",
         "- #008000 - - -"},
        {"<!doctype html><style>html{color:red} body{--a:var(--a);color:var(--a)}</style>", "- #FF0000 - - -"},
        // Custom properties inherit, and each element substitutes its own.
        {"<!doctype html><style>:root{--c:red;--link:var(--c)} body{--c:blue;color:var(--link)} a{color:var(--c)}"
         "</style>",
         "- #FF0000 #0000FF #0000FF #0000FF"},
        {"<!doctype html><style>a{--x:green} a:visited{--x:red;color:var(--x,orange)} a:active{color:var(--x)}"
         "</style>",
         "- - - #008000 #008000"},
        {"<!doctype html><style>:root{--x: initial} body{color:var(--x, navy)}</style>", "- #000080 - - -"},
        {"<!doctype html><style>body{background:var(--image, url(x.png)) var(--colour, red)}</style>",
         "#FF0000 - - - -"},
        {"<!doctype html><style>html{background:var(--no)} body{background:red}</style>", "#FF0000 - - - -"},
    });
}

TEST(PageColoursCascade, Shorthands)
{
    ExpectColours({
        {"<!doctype html><style>body{background:#fff url(bg.png) no-repeat center / cover fixed}</style>",
         "#FFFFFF - - - -"},
        {"<!doctype html><style>body{background:url(a.png), linear-gradient(red, blue) rgb(1 2 3)}</style>",
         "#010203 - - - -"},
        {"<!doctype html><style>body{background:url(x.png) red, blue}</style>", "- - - - -"},
        {"<!doctype html><style>body{background-color:red; background:url(x.png)}</style>", "- - - - -"},
        // The root's image keeps the body's background off the canvas.
        {"<!doctype html><style>html{background-image:linear-gradient(red,blue)} body{background:green}</style>",
         "- - - - -"},
        {"<!doctype html><style>html{background:rgba(0,0,0,0)} body{background:green}</style>", "#008000 - - - -"},
        {"<!doctype html><style>body{background:padding-box content-box 10px 20px repeat-x hsl(120 100% 25%)}"
         "</style>",
         "#008000 - - - -"},
        // A position at the end of the value; unitless lengths, which even
        // quirks mode does not take in the shorthand.
        {"<!doctype html><style>body{background:red 0}</style>", "#FF0000 - - - -"},
        {"<!doctype html><style>body{background:red 10 20}</style>", "- - - - -"},
        {"<html><style>body{background:red 10 20}</style>", "- - - - -"},
    });
}

TEST(PageColoursCascade, ConditionalRules)
{
    ExpectColours({
        {"<!doctype html><style>@media (prefers-color-scheme: dark){body{background:#000}} "
         "@media (prefers-color-scheme: light){body{color:#333}}</style>",
         "- #333333 - - -"},
        {"<!doctype html><style>@media screen and (min-width: 1024px) and (orientation: landscape){body{color:red}}"
         " @media print{body{background:red}} @media not print{a{color:blue}}</style>",
         "- #FF0000 #0000FF #0000FF #0000FF"},
        {"<!doctype html><style>@media (400px < width <= 1280px){body{color:red}} @media (width > 1280px){body{"
         "background:red}} @media (min-resolution: 2dppx), (max-aspect-ratio: 4/3){a{color:red}}</style>",
         "- #FF0000 - - -"},
        {"<!doctype html><style>@media (prefers-reduced-data: no-preference){body{color:red}} "
         "@media not (unknown-feature){body{background:red}} @media (scripting: none){a{color:green}}</style>",
         "- - #008000 #008000 #008000"},
        {"<!doctype html><style>@supports (display: grid) and (not (display: nonsense-value-x)){body{color:red}}"
         " @supports (color: oklch(50% 0.1 200)){body{background:blue}} @supports (colour: red){a{color:red}}"
         " @supports selector(:has(a)){a:visited{color:green}}</style>",
         "#0000FF #FF0000 - - #008000"},
        {"<!doctype html><style>@container (min-width: 1px){body{color:red}} @page{color:red} "
         "@starting-style{body{color:red}}</style>",
         "- - - - -"},
        // @scope rules are left out as the issue asks, though Chromium
        // applies this one: not checked with the browser.
        {"<!doctype html><style>@scope (body){:scope{color:red}}</style>", "- - - - -"},
        {"<!doctype html><style media=print>body{color:red}</style><style media='screen and (min-width:800px)'>"
         "body{background:navy}</style>",
         "#000080 - - - -"},
    });
}

TEST(PageColoursCascade, QuirksMode)
{
    ExpectColours({
        {"<html><style>body{background-color: ff0000; color: 00ff00}</style>", "#FF0000 #00FF00 - - -"},
        {"<html><style>body{background: ff0000; color: 00ff00}</style>", "- #00FF00 - - -"},
        {"<html><style>body{background-color: var(--x); color: var(--y)} :root{--x: ff0000; --y: 00ff00}</style>",
         "#FF0000 #00FF00 - - -"},
        {"<html><style>BODY.Foo{color:red} #BAR{background:blue}</style><body class=foo id=bar>",
         "#0000FF #FF0000 - - -"},
        {"<!doctype html><style>body{background-color: ff0000; color: 00ff00}</style>", "- - - - -"},
    });
}

TEST(PageColoursCascade, ColourSchemes)
{
    ExpectColours({
        {"<!doctype html><meta name=color-scheme content=dark><style>body{background:Canvas;color:CanvasText}"
         "</style>",
         "#121212 #FFFFFF - - -"},
        {"<!doctype html><meta name=color-scheme content='light dark'><style>body{background:light-dark(red,blue)}"
         "</style>",
         "#FF0000 - - - -"},
        {"<!doctype html><style>:root{color-scheme:dark} a{color:inherit}</style>", "- - #FFFFFF #FFFFFF #FFFFFF"},
        {"<!doctype html><meta name=color-scheme content=dark><style>a:link{color:LinkText} a:active{color:"
         "ActiveText} a:visited{color:VisitedText}</style>",
         "- - #9E9EFF #FF0000 #D0ADF0"},
        {"<!doctype html><style>body{color-scheme:only dark;color:light-dark(#111,#eee);background:"
         "light-dark(white,black)}</style>",
         "#000000 #EEEEEE - - -"},
    });
}

TEST(PageColoursCascade, AttributesAndStyleSheets)
{
    ExpectColours({
        {"<!doctype html><body bgcolor=red style='background:blue'>", "#0000FF - - - -"},
        {"<!doctype html><body link=red><style>a:link{color:green}</style>", "- - #008000 #008000 -"},
        {"<!doctype html><body bgcolor=#ffffee text=navy link=blue vlink=purple alink=red><style>p{color:red}"
         "</style>",
         "#ffffee navy blue red purple"},
        {"<!doctype html><body text=red><style>body{color:inherit}</style>", "- - - - -"},
        {"<!doctype html><body text=red><style>html{color:blue}</style>", "- red - - -"},
        // The body's background stays off the canvas when the root has one.
        {"<!doctype html><body bgcolor=red><style>html{background:#eee}</style>", "#EEEEEE - - - -"},
        {"<!doctype html><body vlink=green><style>a{color:revert-layer}</style>", "- - - - green"},
        {"<!doctype html><body vlink=green><style>@layer x{a{color:navy}} a{color:revert-layer}</style>",
         "- - - - #000080"},
    });
}

// Without style sheets or style attributes, the body attributes that are not
// empty are what the page gives, as the import has always read them, even
// those the browser takes no colour from.
TEST(PageColoursCascade, AgreesWithTheBodyAttributesWithoutStyle)
{
    for (const char* page : {
             "<body bgcolor=#fff text=\"black\" link=blue vlink=purple alink=red>",
             "<BODY BGCOLOR=\"chucknorris\" LINK=\"  \" VLINK=transparent TEXT=\"\">",
             "<!doctype html><meta name=color-scheme content=dark><body alink=#123><p>x",
             "<body><p>No colours at all",
             "<html lang=en><body background=paper.png bgcolor=transparent text=navy link><p>x",
         }) {
        const PageReading reading = ReadHtmlFile(page, pageUrl);
        PageColourTexts set = reading.bodyColours;
        for (std::optional<QString>& text : set) {
            if (text && text->isEmpty())
                text.reset();
        }
        EXPECT_EQ(ColoursOf(page), set) << page;
    }
}

TEST(PageColoursCascade, TransparencyShownOverWhatLiesBeneath)
{
    ExpectColours({
        // Compositing as a canvas blends 8-bit pixels (the reference table's
        // over_white), which the browser check rounds differently for
        // 127.5: not checked with the browser.
        {"<!doctype html><style>body{background:rgba(255,0,0,0.5);color:rgba(0,0,0,0.5)}</style>",
         "#FF7F7F #7F3F3F - - -"},
        {"<!doctype html><style>body{color:#0000ff80} a{color:rgb(0 0 0 / 0)}</style>",
         "- #7F7FFF #FFFFFF #FFFFFF #FFFFFF"},
        // A visited link keeps the alpha of its colour at rest.
        {"<!doctype html><style>a{color:rgba(255,0,0,.5)} a:visited{color:blue}</style>",
         "- - #FF7F7F #FF7F7F #7F7FFF"},
        {"<!doctype html><style>body{background:transparent;color:red}</style>", "- #FF0000 - - -"},
        {"<!doctype html><style>html{background:#ff000080} body{background:green}</style>", "#FF7F7F - - - -"},
    });
}

TEST(PageColoursCascade, LinkedAndImportedSheets)
{
    const Files files = {
        {"/site/docs/theme.css", "body{background:#fafafa;color:#222}"},
        {"/site/docs/dark.css", "body{background:#111;color:#eee}"},
        {"/site/docs/links.css", "a:link{color:#0645ad} a:visited{color:#0b0080} a:active{color:#faa700}"},
        {"/site/common/base.css",
         "@import 'fonts.css'; @import url(\"../docs/links.css\") screen; "
         "body{color:#333}"},
        {"/site/common/fonts.css", "body{background:ivory}"},
        {"/site/docs/layered.css",
         "@import 'theme.css' layer(base); @import url(links.css) layer supports(display: grid)"
         "; body{color:navy}"},
        {"/site/docs/late-import.css", "body{color:green} @import 'dark.css';"},
        {"/site/docs/after-layer.css",
         "@charset \"utf-8\"; @layer a, b; @import 'dark.css'; @namespace svg "
         "url(http://www.w3.org/2000/svg); @import 'links.css';"},
        {"/site/docs/loop.css", "@import 'loop.css'; body{color:maroon}"},
        {"/site/docs/after-invalid.css", ":unknown{} @foo; @supports foo{} @layer; @import 'dark.css';"},
        {"/site/docs/after-valid.css", "@supports (foo: bar){} @import 'dark.css';"},
        {"/site/docs/print.css", "@import 'dark.css' print; @import 'links.css' supports(display: nonsense);"},
        {"/site/docs/latin1.css", "body::after{content:'\xe9'} body{color:#abcdef}"},
    };
    ExpectColours(
        {
            {"<!doctype html><link rel=stylesheet href=theme.css>", "#FAFAFA #222222 - - -"},
            {"<!doctype html><link rel=stylesheet href='../common/base.css'>",
             "#FFFFF0 #333333 #0645AD #FAA700 #0B0080"},
            // An import's layer puts its rules below the sheet's own.
            {"<!doctype html><link rel=stylesheet href=layered.css>", "#FAFAFA #000080 #0645AD #FAA700 #0B0080"},
            // @import only before other rules; after @charset, @layer statements
            // and other imports, but not after @namespace.
            {"<!doctype html><link rel=stylesheet href=late-import.css>", "- #008000 - - -"},
            {"<!doctype html><link rel=stylesheet href=after-layer.css>", "#111111 #EEEEEE - - -"},
            {"<!doctype html><link rel=stylesheet href=loop.css>", "- #800000 - - -"},
            // Rules the browser cannot read do not count as coming before.
            {"<!doctype html><link rel=stylesheet href=after-invalid.css>", "#111111 #EEEEEE - - -"},
            {"<!doctype html><link rel=stylesheet href=after-valid.css>", "- - - - -"},
            {"<!doctype html><link rel=stylesheet href=print.css>", "- - - - -"},
            {"<!doctype html><style>@import 'theme.css';</style><style>@import url(links.css);</style>",
             "#FAFAFA #222222 #0645AD #FAA700 #0B0080"},
            // Which links a browser applies.
            {"<!doctype html><link rel='alternate stylesheet' title=Dark href=dark.css><link rel=STYLESHEET "
             "href=theme.css>",
             "#FAFAFA #222222 - - -"},
            {"<!doctype html><link rel=stylesheet href=theme.css disabled><link rel=stylesheet href=missing.css>",
             "- - - - -"},
            {"<!doctype html><link rel=stylesheet href=theme.css type=text/plain><link rel=icon href=dark.css>",
             "- - - - -"},
            {"<!doctype html><link rel=stylesheet href=dark.css media=print><link rel=stylesheet href=theme.css "
             "media='(min-width: 800px)'>",
             "#FAFAFA #222222 - - -"},
            // The first title names the preferred set; sheets of other titles
            // are left out, those without a title never.
            {"<!doctype html><link rel=stylesheet title=Light href=theme.css><link rel=stylesheet title=Dark "
             "href=dark.css><link rel=stylesheet href=links.css>",
             "#FAFAFA #222222 #0645AD #FAA700 #0B0080"},
            {"<!doctype html><style title=b>body{color:red}</style><link rel=stylesheet title=a href=dark.css>",
             "- #FF0000 - - -"},
            // Linked sheets resolve against the page's <base>.
            {"<!doctype html><base href='../common/'><link rel=stylesheet href=fonts.css>", "#FFFFF0 - - - -"},
            {"<!doctype html><link rel=stylesheet href='https://example.com/theme.css'>", "- - - - -"},
            // A linked sheet without a declaration of its own is read in the
            // page's encoding.
            {"<!doctype html><meta charset=windows-1252><link rel=stylesheet href=latin1.css>", "- #ABCDEF - - -"},
        },
        files);
}

// The ways sites of today's frameworks and generators set their colours,
// each cut down to what matters.
TEST(PageColoursCascade, FrameworkPatterns)
{
    ExpectColours({
        // Variables on :root, a dark theme under an attribute, links through
        // rgba() of a variable.
        {"<!doctype html><html data-bs-theme=light><style>:root,[data-bs-theme=light]{--bs-body-color:#212529;"
         "--bs-body-bg:#fff;--bs-link-color-rgb:13,110,253;--bs-link-hover-color-rgb:10,88,202}"
         "[data-bs-theme=dark]{--bs-body-color:#dee2e6;--bs-body-bg:#212529}"
         "body{margin:0;color:var(--bs-body-color);background-color:var(--bs-body-bg)}"
         "a{color:rgba(var(--bs-link-color-rgb),var(--bs-link-opacity,1))}"
         "a:hover{--bs-link-color-rgb:var(--bs-link-hover-color-rgb)}</style><body><p>x",
         "#FFFFFF #212529 #0D6EFD #0D6EFD #0D6EFD"},
        // Utility classes on the body; links inherit.
        {"<!doctype html><style>*,::before,::after{--tw-bg-opacity: ;border:0 solid}html{line-height:1.5}"
         "a{color:inherit;text-decoration:inherit}.bg-white{--tw-bg-opacity:1;background-color:rgb(255 255 255/"
         "var(--tw-bg-opacity))}.text-slate-900{--tw-text-opacity:1;color:rgb(15 23 42/var(--tw-text-opacity))}"
         ".dark .dark\\:bg-slate-900{background-color:rgb(15 23 42)}</style>"
         "<body class='bg-white text-slate-900 antialiased'><p>x",
         "#FFFFFF #0F172A #0F172A #0F172A #0F172A"},
        // Everything scoped to the content's container: nothing for the page.
        {"<!doctype html><style>.markdown-body{color:#1f2328;background-color:#fff}.markdown-body a{color:#0969da}"
         "</style><body><article class=markdown-body><p>x",
         "- - - - -"},
        {"<!doctype html><style>body{font:400 16px/1.5 sans-serif;color:#111;background-color:#fdfdfd}"
         "a{color:#2a7ae2;text-decoration:none}a:visited{color:#1756a9}a:hover{color:#111}</style><body><p>x",
         "#FDFDFD #111111 #2A7AE2 #2A7AE2 #1756A9"},
        // Light and dark from the same variables, the scheme declared.
        {"<!doctype html><style>:root{color-scheme:light dark;--bg:#fff;--text:#212121;--accent:#0d47a1}"
         "@media (prefers-color-scheme: dark){:root{--bg:#212121;--text:#dcdcdc;--accent:#ffb300}}"
         "body{background-color:var(--bg);color:var(--text)}a,a:visited{color:var(--accent)}</style><body><p>x",
         "#FFFFFF #212121 #0D47A1 #0D47A1 #0D47A1"},
        // A scheme chosen by an attribute of the body.
        {"<!doctype html><style>[data-md-color-scheme=default]{--md-default-bg-color:#fff;--md-default-fg-color:"
         "rgba(0,0,0,.87);--md-typeset-a-color:#4051b5}[data-md-color-scheme=slate]{--md-default-bg-color:"
         "#1e2129}body{background-color:var(--md-default-bg-color);color:var(--md-default-fg-color)}"
         ".md-typeset a{color:var(--md-typeset-a-color)}</style><body data-md-color-scheme=default><p>x",
         "#FFFFFF #212121 - - -"},
        // A page of old in quirks mode, its links styled in capitals.
        {"<HTML><HEAD><STYLE TYPE=\"text/css\">A:link{color:#0000FF} A:visited{color:#800080} A:active{"
         "color:#FF0000} BODY{font-family:Verdana}</STYLE></HEAD><BODY BGCOLOR=\"#FFFFCC\" TEXT=\"#000066\">"
         "<P>x",
         "#FFFFCC #000066 #0000FF #FF0000 #800080"},
    });
}

// Real-looking pages with their style sheets on disk, read as the program
// reads them.
TEST(PageColoursCascade, Fixtures)
{
    const struct {
        const char* page;
        const char* colours;
    } cases[] = {
        // A documentation theme: colours in variables, a dark @media that
        // does not apply, a print sheet that does not either.
        {"documentation/index.html", "#FFFFFF #2B2B2B #2962FF #D50000 #7C4DFF"},
        // A personal page of old: body attributes, which its linked sheet
        // overrides through an @import; an alternate sheet left out.
        {"personal/index.html", "#F4ECD8 #3B3024 #A0522D #CC3300 #6B4226"},
    };
    for (const auto& test : cases) {
        const QString path = QStringLiteral(TAVELIN_PAGE_STYLE_FIXTURES "/") + test.page;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << test.page;
        const PageReading reading = ReadHtmlFile(file.readAll(), QUrl::fromLocalFile(path));
        EXPECT_EQ(Shown(ComputePageColours(reading.styleSources, LoadLocalStyleSheet)), test.colours) << test.page;
    }
}

}  // namespace
}  // namespace tavelin
