// Written into the test server's page before its own scripts (server.py): every error the page
// meets (console.error, an uncaught error, an unhandled rejection) in window.kizeConsoleErrors, so
// that a test reads the console alike in every engine (WebKitWebDriver has no log to read).
(function() {
    'use strict';
    const errors = window.kizeConsoleErrors = [];
    const error = console.error;
    console.error = function() {
        errors.push(Array.prototype.map.call(arguments, String).join(' '));
        return error.apply(console, arguments);
    };
    window.addEventListener('error', function(e) { errors.push('uncaught: ' + e.message); });
    window.addEventListener('unhandledrejection', function(e) { errors.push('unhandled rejection: ' + e.reason); });
})();
