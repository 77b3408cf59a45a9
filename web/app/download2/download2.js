// The download pages: the home page's content block, search, discover, all playlists, search suggestions and
// search history.
(function () {
    'use strict';
    var K = window.Korvane;
    var t = K.t;
    var el = K.el;

    // Sites the media engine reads well; a tile opens the site in the program's site browser.
    var SITES = {
        youtube: {name: 'YouTube', url: 'https://www.youtube.com/',
            colour: '#ff3b30', note: K.mark('Videos and music')},
        soundcloud: {name: 'SoundCloud', url: 'https://soundcloud.com/', colour: '#ff7a00', note: K.mark('Music')},
        vimeo: {name: 'Vimeo', url: 'https://vimeo.com/', colour: '#1ab7ea', note: K.mark('Videos')},
        dailymotion: {name: 'Dailymotion', url: 'https://www.dailymotion.com/',
            colour: '#0066dc', note: K.mark('Videos')},
        archive: {name: 'Internet Archive', url: 'https://archive.org/',
            colour: '#555555', note: K.mark('Films, audio')},
        jamendo: {name: 'Jamendo', url: 'https://www.jamendo.com/', colour: '#e8304e', note: K.mark('Free music')},
        instagram: {name: 'Instagram', url: 'https://www.instagram.com/',
            colour: '#c13584', note: K.mark('Photos, reels')},
        tiktok: {name: 'TikTok', url: 'https://www.tiktok.com/', colour: '#111111', note: K.mark('Short videos')},
        bandcamp: {name: 'Bandcamp', url: 'https://bandcamp.com/', colour: '#1da0c3', note: K.mark('Music')},
        facebook: {name: 'Facebook', url: 'https://www.facebook.com/', colour: '#1877f2', note: K.mark('Videos')},
        twitter: {name: 'X (Twitter)', url: 'https://x.com/', colour: '#000000', note: K.mark('Videos, images')},
        flickr: {name: 'Flickr', url: 'https://www.flickr.com/', colour: '#0063dc', note: K.mark('Photos')},
    };

    function tile(key) {
        var site = SITES[key];
        return el('button', {
            className: 'tile',
            type: 'button',
            title: site.url,
            dataset: {site: key},
            onclick: function () {
                K.openSite(site.url);
            },
        }, el('span', {className: 'badge', style: 'background:' + site.colour}, site.name.charAt(0)),
        el('span', {className: 'name'}, site.name, el('span', {className: 'note'}, t(site.note))));
    }

    function tiles(keys) {
        var grid = el('div', {className: 'tiles'});
        keys.forEach(function (key) {
            grid.appendChild(tile(key));
        });
        return grid;
    }

    function searchRow(placeholder, initial) {
        var input = el('input', {type: 'text', placeholder: placeholder, value: initial || ''});
        input.addEventListener('keydown', function (event) {
            if (event.key === 'Enter') {
                K.search(input.value);
            }
        });
        var row = el('div', {className: 'search-row'}, input, el('button', {
            className: 'primary',
            type: 'button',
            onclick: function () {
                K.search(input.value);
            },
        }, t('Search')));
        return {row: row, input: input};
    }

    // ---- Home content block: its height is the height of the native block that shows it.
    var heightWatch = null;

    function reportHeight() {
        // The body's own height, not the view's: the view is made as tall as what was reported last.
        var height = Math.ceil(document.body.getBoundingClientRect().height);
        if (height > 0) {
            K.send('browse-page-height', {height: height});
        }
    }

    function home(main) {
        document.title = t('Home');
        main.appendChild(el('h2', {}, t('Popular sites')));
        main.appendChild(el('p', {className: 'lead'},
            t('Open a site, find a video or a song, and press the download button on its page.')));
        main.appendChild(tiles(['youtube', 'soundcloud', 'vimeo', 'dailymotion', 'archive', 'jamendo', 'instagram',
            'tiktok']));
        main.appendChild(el('div', {className: 'row-links'},
            el('button', {
                className: 'link',
                type: 'button',
                onclick: function () {
                    K.send('download-guide', null);
                },
            }, t('How to download?')),
            el('button', {
                className: 'link',
                type: 'button',
                onclick: function () {
                    K.send('to-sites', null);
                },
            }, t('Open the site browser'))));
        if (!heightWatch && window.ResizeObserver) {
            heightWatch = new ResizeObserver(reportHeight);
            heightWatch.observe(document.body);
        }
        reportHeight();
        if (document.fonts && document.fonts.ready) {
            document.fonts.ready.then(reportHeight);
        }
        K.send('sites_page_ready', true);
    }

    // ---- Search
    var search = null;

    function searchPage(main) {
        document.title = t('Search');
        main.appendChild(el('h1', {}, t('Search')));
        main.appendChild(el('p', {className: 'lead'},
            t('Search by keywords or paste a link to a video, a song or a playlist.')));
        search = searchRow(t('Search by keywords or paste URL here'), '');
        search.status = el('div', {className: 'status'});
        main.appendChild(search.row);
        main.appendChild(search.status);
        K.send('search_page_ready', true);
    }

    K.on('searchResult', function (text) {
        if (!search) {
            return;
        }
        search.input.value = String(text || '');
        search.status.textContent = text ? t('Results are shown in the Search page.') : '';
    });

    // ---- Discover
    function discover(main) {
        document.title = t('Discover');
        main.appendChild(el('h1', {}, t('Discover')));
        main.appendChild(el('p', {className: 'lead'}, t('Sites you can download from, by what they offer.')));
        main.appendChild(el('h2', {}, t('Video')));
        main.appendChild(tiles(['youtube', 'vimeo', 'dailymotion', 'facebook']));
        main.appendChild(el('h2', {}, t('Music')));
        main.appendChild(tiles(['soundcloud', 'jamendo', 'bandcamp', 'archive']));
        main.appendChild(el('h2', {}, t('Images and short videos')));
        main.appendChild(tiles(['instagram', 'tiktok', 'twitter', 'flickr']));
    }

    // ---- All playlists
    function playlists(main) {
        document.title = t('Playlists');
        main.appendChild(el('h1', {}, t('Playlists')));
        main.appendChild(el('p', {className: 'lead'},
            t('Paste the link of a playlist or a channel to list its videos and download them together.')));
        main.appendChild(searchRow(t('Paste a playlist link here'), '').row);
    }

    // ---- Search suggestions and history: the program hands the words over, a chosen word is searched.
    var lists = {};

    // The texts are kept in English and translated when the page is drawn, so they follow the language.
    function wordList(kind, title, emptyText) {
        return function (main) {
            document.title = t(title);
            var list = el('ul', {className: 'word-list', id: kind});
            lists[kind] = {list: list, empty: t(emptyText)};
            fillWords(kind, []);
            main.appendChild(list);
        };
    }

    function fillWords(kind, words) {
        var target = lists[kind];
        if (!target) {
            return;
        }
        var list = target.list;
        while (list.firstChild) {
            list.removeChild(list.firstChild);
        }
        words = Array.isArray(words) ? words : [];
        words.forEach(function (word) {
            if (typeof word !== 'string' || !word.trim()) {
                return;
            }
            list.appendChild(el('li', {}, el('button', {
                type: 'button',
                onclick: function () {
                    K.search(word);
                },
            }, word)));
        });
        if (!list.firstChild) {
            list.appendChild(el('li', {className: 'empty'}, target.empty));
        }
    }

    K.on('setSearchAssociate', function (words) {
        fillWords('associate', words);
    });
    K.on('setSearchHistory', function (words) {
        fillWords('history', words);
    });

    K.routes({
        '/index': home,
        '/search2': searchPage,
        '/discover-download': discover,
        '/playlist-all': playlists,
        '/search-associate': wordList('associate', K.mark('Suggestions'), K.mark('No suggestions')),
        '/search-history': wordList('history', K.mark('Search history'), K.mark('No searches yet')),
    });
    K.render();
})();
