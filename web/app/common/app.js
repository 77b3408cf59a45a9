// What every page of the program shares: the page messages to the program (through the bridge object the
// program publishes as "CefViewClient"), the language of the page's address, the routes after "#" and the calls
// the program makes into its pages. Outside text (words, names, links the program hands over) is only ever set
// as text, never as markup.
(function () {
    'use strict';

    var LANGUAGES = ['en', 'it', 'de', 'fr', 'pt', 'pl', 'es', 'ja', 'ko', 'zh', 'zh-cn', 'zh-tw', 'sv', 'nl'];

    // The page's parameters stand after the route: "#/index?language=de&dt=...".
    function hashParts() {
        var hash = window.location.hash.replace(/^#/, '');
        var at = hash.indexOf('?');
        var path = at < 0 ? hash : hash.slice(0, at);
        var query = at < 0 ? '' : hash.slice(at + 1);
        var params = new URLSearchParams(query || window.location.search.replace(/^\?/, ''));
        return {path: path || '/', params: params};
    }

    function knownLanguage(code) {
        code = String(code || '').toLowerCase();
        return LANGUAGES.indexOf(code) >= 0 ? code : 'en';
    }

    var state = {
        language: knownLanguage(hashParts().params.get('language')),
        routes: {},
        render: null,
    };

    var korvane = {
        // Sends one page message; without the bridge (a plain browser) it does nothing.
        send: function (key, value) {
            var bridge = window.CefViewClient;
            if (bridge && typeof bridge.invokeMethod === 'function') {
                bridge.invokeMethod(JSON.stringify({key: key, value: value === undefined ? null : value}));
            }
        },
        language: function () {
            return state.language;
        },
        param: function (name) {
            return hashParts().params.get(name) || '';
        },
        // The text in the page's language (strings.js); `text` is the English source, shown where a language
        // lacks it.
        t: function (text) {
            var table = (window.KorvaneStrings || {})[state.language];
            return (table && Object.prototype.hasOwnProperty.call(table, text) && table[text]) || text;
        },
        // Marks a text kept in data for translation; t() translates it when it is shown.
        mark: function (text) {
            return text;
        },
        // el('p', {className: 'lead'}, 'text', child, ...): an element whose strings become text nodes.
        el: function (tag, props) {
            var node = document.createElement(tag);
            Object.keys(props || {}).forEach(function (name) {
                if (name === 'onclick') {
                    node.addEventListener('click', props[name]);
                } else if (name === 'dataset') {
                    Object.keys(props.dataset).forEach(function (key) {
                        node.dataset[key] = props.dataset[key];
                    });
                } else {
                    node[name] = props[name];
                }
            });
            for (var i = 2; i < arguments.length; ++i) {
                var child = arguments[i];
                if (child === null || child === undefined) {
                    continue;
                }
                node.appendChild(typeof child === 'string' ? document.createTextNode(child) : child);
            }
            return node;
        },
        // Registers the routes of the page: {"/index": function (main) {...}}.
        routes: function (table) {
            state.routes = table;
        },
        route: function () {
            return hashParts().path;
        },
        // Draws the route of the address into <main>, or the not-found view when the page has no such route.
        render: function () {
            var main = document.querySelector('main');
            while (main.firstChild) {
                main.removeChild(main.firstChild);
            }
            document.documentElement.lang = state.language;
            var draw = state.routes[hashParts().path];
            (draw || korvane.notFound)(main);
        },
        notFound: function (main) {
            document.title = korvane.t('Page not found');
            main.className = 'not-found';
            main.appendChild(korvane.el('h1', {}, korvane.t('Page not found')));
            main.appendChild(korvane.el('p', {className: 'lead'},
                korvane.t('This page is not part of this version of the application.')));
            main.appendChild(korvane.el('button', {
                className: 'secondary',
                onclick: function () {
                    korvane.send('page-close', null);
                },
            }, korvane.t('Back to Home')));
        },
        // A link to a web page opens in the user's browser.
        openOutside: function (url) {
            korvane.send('open-outside-browser', url);
        },
        // A site opens in the program's site browser.
        openSite: function (url) {
            korvane.send('openBrowser', {link: url, new_tab: 'false'});
        },
        search: function (text) {
            text = String(text || '').trim();
            if (text) {
                korvane.send('to-search', {search: text});
            }
        },
        on: function (name, handler) {
            window[name] = handler;
        },
    };

    // The program tells every page the interface language.
    window.languageChange = function (code) {
        var language = knownLanguage(code);
        if (language !== state.language) {
            state.language = language;
            korvane.render();
        }
    };

    // Calls the program makes into its pages; pages that use one replace its handler. A call a page does not use
    // is answered without effect, so it never raises an error in the page.
    ['hideAdult', 'getUserInfo', 'userReload', 'userDialog', 'downloadDefaultQuality', 'downloadSubtitles',
        'downloadLocation', 'changeLocation', 'adultContent', 'saveLocation', 'imageTip', 'versionCode',
        'gtagClientEvent', 'popup', 'searchResult', 'aboutVersion', 'setVideoData'].forEach(function (name) {
        if (typeof window[name] !== 'function') {
            window[name] = function () {};
        }
    });

    window.addEventListener('hashchange', function () {
        korvane.render();
    });

    window.Korvane = korvane;
})();
