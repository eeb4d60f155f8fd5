/*
 * Runs sabre/dav for one test as a PHP script under PHP's built-in web server. The constructor
 * writes the script and, when Basic is wanted too, a marker file into the fixture's folder, and
 * only then starts the server. The script and this class work together through that folder: the
 * script looks for the marker, keeps its SQLite database there and appends the sign-in scheme of
 * requests not made by curl to a file that Schemes reads back.
 */
#include "SabreServer.h"

#include <sstream>
#include <stdexcept>

namespace {

// The script runs afresh for each request, so what must last between requests lies in files beside
// it. The database is filled only when db.sqlite is missing. The stored digest is the MD5 of user,
// realm and password, so the realm in it must stay the same as the one given to the Auth plugin,
// or alice's password stops matching.
const char* const kServer = R"php(<?php
// sabre/dav's CardDAV server over SQLite, for one test.
$folder = __DIR__;
$alsoBasic = file_exists("$folder/also-basic");
$auth = $_SERVER['HTTP_AUTHORIZATION'] ?? ($_SERVER['PHP_AUTH_DIGEST'] ?? null);
$scheme = $auth === null ? '-' : strtok($auth, ' ');
if (isset($_SERVER['PHP_AUTH_USER'])) $scheme = 'Basic';
elseif (isset($_SERVER['PHP_AUTH_DIGEST'])) $scheme = 'Digest';
// The fixture's own requests (curl) are not the program's.
if (!str_starts_with($_SERVER['HTTP_USER_AGENT'] ?? '', 'curl/'))
    file_put_contents("$folder/schemes", "$scheme\n", FILE_APPEND);

$fresh = !file_exists("$folder/db.sqlite");
$pdo = new PDO("sqlite:$folder/db.sqlite");
$pdo->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);
if ($fresh) {
    foreach (['addressbooks', 'principals', 'users', 'locks'] as $t)
        $pdo->exec(file_get_contents("/usr/share/doc/php-sabre-dav/examples/sql/sqlite.$t.sql"));
    $pdo->exec("DELETE FROM users; DELETE FROM principals");
    $pdo->prepare("INSERT INTO users (username, digesta1) VALUES ('alice', ?)")
        ->execute([md5('alice:SabreDAV:correct horse')]);
    $pdo->exec("INSERT INTO principals (uri, email, displayname) VALUES " .
               "('principals/alice', 'alice@127.0.0.1', 'Alice')");
}
require_once 'Sabre/autoload.php';

// Digest from the database; with also-basic, Basic too, for the same password.
class EitherAuth implements Sabre\DAV\Auth\Backend\BackendInterface {
    private $digest, $user;
    function __construct($pdo) { $this->digest = new Sabre\DAV\Auth\Backend\PDO($pdo); }
    function authenticate(Sabre\DAV\Server $server, $realm) {
        if (isset($_SERVER['PHP_AUTH_USER'])) {
            if ($_SERVER['PHP_AUTH_USER'] === 'alice' && $_SERVER['PHP_AUTH_PW'] === 'correct horse') {
                $this->user = 'alice';
                return true;
            }
            unset($_SERVER['PHP_AUTH_USER'], $_SERVER['HTTP_AUTHORIZATION']);
        }
        try {
            $ok = $this->digest->authenticate($server, $realm);
            $this->user = $this->digest->getCurrentUser();
            return $ok;
        } catch (Sabre\DAV\Exception\NotAuthenticated $e) {
            header('WWW-Authenticate: Basic realm="' . $realm . '"', false);
            throw $e;
        }
    }
    function getCurrentUser() { return $this->user; }
}

$server = new Sabre\DAV\Server([
    new Sabre\DAVACL\PrincipalCollection(new Sabre\DAVACL\PrincipalBackend\PDO($pdo)),
    new Sabre\CardDAV\AddressBookRoot(new Sabre\DAVACL\PrincipalBackend\PDO($pdo),
                                      new Sabre\CardDAV\Backend\PDO($pdo)),
]);
$server->setBaseUri('/');
$server->addPlugin(new Sabre\DAV\Auth\Plugin(
    $alsoBasic ? new EitherAuth($pdo) : new Sabre\DAV\Auth\Backend\PDO($pdo), 'SabreDAV'));
$server->addPlugin(new Sabre\CardDAV\Plugin());
$server->addPlugin(new Sabre\DAVACL\Plugin());
$server->exec();
)php";

} // namespace

// The files come before Start, because the server is told to run server.php. Start is called here
// and not left to the base constructor, where a virtual call would not reach this class's
// override.
SabreServer::SabreServer(bool alsoBasic) : DavServer(false), alsoBasic(alsoBasic) {
    curlAuth = alsoBasic ? "--basic" : "--digest";
    WriteWhole(folder + "/server.php", kServer);
    // Only the presence of this file counts; the script tests it with file_exists and does not
    // read it.
    if (alsoBasic) WriteWhole(folder + "/also-basic", "");
    Start();
}

SabreServer::~SabreServer() {
    Stop();
}

// The script after the address is PHP's router script: it gets every request, whatever its path,
// so address book URLs need no files behind them.
void SabreServer::Start() {
    Launch({"php", "-S", "127.0.0.1:" + std::to_string(port), folder + "/server.php"});
}

void SabreServer::UploadBook(const std::string& vcards) {
    // Only 201 (created) passes. A PUT over a card that is already there is normally answered with
    // 204, so uploading the same UID twice throws, and the cards sent before the failure stay in
    // the book.
    for (const auto& [uid, card] : CardsByUid(vcards))
        if (int status = PutCard(uid, card); status != 201)
            throw std::runtime_error("sabre/dav fixture: PUT answered " + std::to_string(status));
}

std::vector<std::string> SabreServer::Schemes() const {
    std::vector<std::string> out;
    std::istringstream lines(ReadWhole(folder + "/schemes"));
    for (std::string line; std::getline(lines, line);)
        out.push_back(line);
    return out;
}
