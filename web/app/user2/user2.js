// The user pages: the account page and the help centre.
(function () {
    'use strict';
    var K = window.Korvane;
    var t = K.t;
    var el = K.el;

    var SUPPORT_ADDRESS = 'support@korvane.invalid';
    var EXTRACTOR_GUIDE = 'https://github.com/yt-dlp/yt-dlp#installation';

    function action(text, onclick) {
        return el('button', {className: 'link', type: 'button', onclick: onclick}, text);
    }

    // ---- Account
    var user = null;

    function userName(record) {
        var names = ['name', 'userName', 'user_name', 'nickname', 'email'];
        for (var i = 0; i < names.length; ++i) {
            if (typeof record[names[i]] === 'string' && record[names[i]]) {
                return record[names[i]];
            }
        }
        return '';
    }

    function account(main) {
        document.title = t('Account');
        main.appendChild(el('h1', {}, t('Account')));
        var card = el('div', {className: 'card'});
        if (user && userName(user)) {
            card.appendChild(el('p', {}, t('Signed in as'), ' ', el('strong', {}, userName(user))));
            if (typeof user.email === 'string' && user.email && user.email !== userName(user)) {
                card.appendChild(el('p', {className: 'lead'}, user.email));
            }
        } else {
            card.appendChild(el('p', {}, t('You are not signed in.')));
            card.appendChild(el('p', {className: 'lead'},
                t('Use Log in at the top of the window to sign in or to create an account.')));
        }
        card.appendChild(el('div', {className: 'row-links'},
            action(t('Forgot your password?'), function () {
                K.send('show-reset-password', null);
            }),
            action(t('Back to Home'), function () {
                K.send('page-close', null);
            })));
        main.appendChild(card);
    }

    K.on('getUserInfo', function (record) {
        user = record && typeof record === 'object' ? record : null;
        if (K.route() === '/index') {
            K.render();
        }
    });
    K.on('userReload', function () {
        if (K.route() === '/index') {
            K.render();
        }
    });

    // ---- Help
    function mailToSupport() {
        // The program adds the product, system and country lines to the body.
        var body = t('Please describe what happened and, if you can, paste the link you tried to download:') + '\n\n';
        K.send('mail-to', {
            link: 'mailto:' + SUPPORT_ADDRESS + '?subject=' + encodeURIComponent(t('Korvane help')) + '&body=' + body,
        });
    }

    function section(id, title) {
        var node = el('section', {id: id}, el('h2', {}, title));
        for (var i = 2; i < arguments.length; ++i) {
            node.appendChild(arguments[i]);
        }
        return node;
    }

    function list(items) {
        var node = el('ul');
        items.forEach(function (item) {
            node.appendChild(Array.isArray(item) ? el.apply(null, ['li', {}].concat(item)) : el('li', {}, item));
        });
        return node;
    }

    var TOPICS = [
        ['paste', 'Paste a link'],
        ['search', 'Search'],
        ['browse', 'Browse a site'],
        ['files', 'Where files go'],
        ['speed', 'Speed-up'],
        ['limits', 'What is not supported'],
        ['contact', 'Contact'],
    ];

    function help(main) {
        document.title = t('Help Center');
        main.className = 'help';
        main.appendChild(el('h1', {}, t('Help Center')));
        main.appendChild(el('p', {className: 'lead'},
            t('Korvane downloads video, music and images from the sites you use and keeps them in your library.')));
        var nav = el('nav', {className: 'help-nav'});
        TOPICS.forEach(function (topic) {
            nav.appendChild(action(t(topic[1]), function () {
                document.getElementById(topic[0]).scrollIntoView();
            }));
        });
        main.appendChild(nav);

        main.appendChild(section('paste', t('Paste a link'),
            list([
                t('Copy the address of a video, a song, a playlist or a post in your web browser.'),
                t('Press Paste URL at the top of the window. Korvane also offers links it finds on the clipboard.'),
                t('Choose the format (for example MP4 or MP3), the quality and, where the site has them, subtitles ' +
                    'and the audio language, then press Download.'),
                t('You can paste several links at once, one per line.'),
            ])));
        main.appendChild(section('search', t('Search'),
            list([
                t('Type words into the search box at the top and press Enter to search the chosen site.'),
                t('Press Download on a result to see its formats and qualities, or select several results and ' +
                    'download them together.'),
                t('A link typed into the search box is opened as a link, not searched for.'),
            ])));
        main.appendChild(section('browse', t('Browse a site'),
            el('p', {}, t('Browse opens a web browser inside Korvane. Sign in to a site there when it asks you to: ' +
                'Korvane then uses that sign-in for your downloads from the site. On a page with a video, press the ' +
                'download button at the side of the page.')),
            el('p', {}, action(t('Open the site browser'), function () {
                K.send('to-sites', null);
            }), ' \u00b7 ', action(t('Show the quick guide'), function () {
                K.send('download-guide', null);
            }))));
        main.appendChild(section('files', t('Where files go'),
            list([
                t('Downloads are saved in the folder shown in Settings, by default the Korvane folder in your ' +
                    'Downloads folder, with music in "music" and videos in "video".'),
                t('Downloading lists what is in progress; you can pause, resume or remove each item there.'),
                t('Finished files are listed under All, Music, Video and Image, where you can play them, open ' +
                    'their folder or delete them. Music plays in the player at the bottom of the window.'),
            ])));
        main.appendChild(section('speed', t('Speed-up'),
            el('p', {}, t('The speed-up switch on the Downloading page fetches each file over several connections ' +
                'at once. Turn it off if a site refuses or slows down such downloads.'))));
        main.appendChild(section('limits', t('What is not supported'),
            list([
                t('Videos protected by DRM (HLS streams encrypted with SAMPLE-AES among them) and live DASH streams. ' +
                    'HLS streams encrypted with AES-128 download as usual.'),
                t('Private content you cannot open in the site browser yourself.'),
                [t('Searching a site and reading many site pages need the extractor program yt-dlp. '),
                    action(t('How to install yt-dlp'), function () {
                        K.openOutside(EXTRACTOR_GUIDE);
                    })],
                t('Please respect the rights of the people who made what you download.'),
            ])));
        main.appendChild(section('contact', t('Contact'),
            el('p', {}, t('Something does not work? '), action(t('Write to support'), mailToSupport),
                ' \u00b7 ', action(t('Check for updates'), function () {
                    K.send('check-update', null);
                }))));
    }

    K.routes({
        '/index': account,
        '/help-exe': help,
    });
    K.render();
})();
