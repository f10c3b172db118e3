#!/usr/bin/python3
"""Loopback peers for the online-service tests.

peers.py http DIR     serves DIR/pages/<name> (404 when missing), logs each path to DIR/requests.log
peers.py silent DIR   accepts connections and never answers
peers.py smtp DIR USER PASSWORD [plain]
                      an SMTP server that requires STARTTLS (DIR/cert.pem, DIR/key.pem) and
                      authentication, storing each mail as DIR/mails/N.json; "plain" offers no TLS
Each writes its port to DIR/port once it listens, and runs until killed.
"""
import json
import os
import socket
import ssl
import sys
import threading
import time


def write_port(d, port):
    tmp = os.path.join(d, "port.tmp")
    with open(tmp, "w") as f:
        f.write(str(port))
    os.replace(tmp, os.path.join(d, "port"))


def run_http(d):
    from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

    class Handler(BaseHTTPRequestHandler):
        def do_GET(self):
            with open(os.path.join(d, "requests.log"), "a") as log:
                log.write(self.path + "\n")
            name = self.path.lstrip("/") or "index.html"
            path = os.path.join(d, "pages", os.path.basename(name))
            if not os.path.isfile(path):
                self.send_error(404)
                return
            with open(path, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    write_port(d, server.server_address[1])
    server.serve_forever()


def run_silent(d):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    write_port(d, s.getsockname()[1])
    held = []
    while True:
        conn, _ = s.accept()
        held.append(conn)  # kept open, never answered


def run_smtp(d, user, password, plain):
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult
    from email import policy
    from email.parser import BytesParser

    mails = os.path.join(d, "mails")
    os.makedirs(mails, exist_ok=True)

    class Handler:
        count = 0

        async def handle_DATA(self, server, session, envelope):
            msg = BytesParser(policy=policy.default).parsebytes(envelope.original_content or envelope.content)
            Handler.count += 1
            record = {
                "mail_from": envelope.mail_from,
                "rcpt_tos": envelope.rcpt_tos,
                "from": str(msg["From"]),
                "to": str(msg["To"]),
                "subject": str(msg["Subject"]),
                "raw_subject": msg.get("Subject").__str__(),
                "content_type": msg.get_content_type(),
                "charset": msg.get_content_charset(),
                "body": msg.get_content(),
                "headers": list(msg.keys()),
            }
            tmp = os.path.join(mails, "%d.tmp" % Handler.count)
            with open(tmp, "w", encoding="utf-8") as f:
                json.dump(record, f, ensure_ascii=False)
            os.replace(tmp, os.path.join(mails, "%d.json" % Handler.count))
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        return AuthResult(success=ok)

    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    kwargs = dict(hostname="127.0.0.1", port=port, authenticator=authenticator, auth_required=True)
    if plain:
        kwargs.update(auth_require_tls=False)
    else:
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(os.path.join(d, "cert.pem"), os.path.join(d, "key.pem"))
        kwargs.update(tls_context=ctx, require_starttls=True, auth_require_tls=True)
    controller = Controller(Handler(), **kwargs)
    controller.start()
    write_port(d, port)
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    mode, d = sys.argv[1], sys.argv[2]
    if mode == "http":
        run_http(d)
    elif mode == "silent":
        run_silent(d)
    elif mode == "smtp":
        run_smtp(d, sys.argv[3], sys.argv[4], len(sys.argv) > 5 and sys.argv[5] == "plain")
