// The embedded page reaches the backend address it was built for, carrying the public key it was
// built with (a plain build has none and sends a placeholder). A test's backend runs on a port and
// with keys of its own, so the gateway listens on the page's address and hands every request,
// WebSocket upgrades included, to the test's backend with that backend's public key in place of
// the page's. Everything else passes unchanged, so the backend still checks every session token.
import http from "node:http";

// The address of a page built without VITE_BACKEND_URL (web/src/lib/deployment/deploymentDefaults.ts).
export const builtInBackendPort = 54321;

// Request headers and path with the page's key swapped for `anonKey`: the apikey header, the apikey
// query parameter (the realtime socket's) and a Bearer token that is the page's key itself (what
// the client sends before anyone has signed in).
export function withBackendKey({ url, headers }, anonKey) {
  const target = new URL(url, "http://gateway");
  const pageKey = headers.apikey ?? target.searchParams.get("apikey");
  const swapped = { ...headers };
  if (headers.apikey !== undefined) swapped.apikey = anonKey;
  if (target.searchParams.has("apikey")) target.searchParams.set("apikey", anonKey);
  if (pageKey !== null && headers.authorization === `Bearer ${pageKey}`) swapped.authorization = `Bearer ${anonKey}`;
  return { path: target.pathname + target.search, headers: swapped };
}

// Listens on 127.0.0.1:`port` (the page's built-in backend port unless given) in front of
// `backend` (a startBackend result); resolves to {url, close()}. Fails when the port is taken, as
// when a local backend from scripts/run.sh is still running.
export async function startBackendGateway(backend, { port = builtInBackendPort } = {}) {
  const upstream = new URL(backend.url);
  const forwarded = (request) => ({
    host: upstream.hostname,
    port: upstream.port,
    method: request.method,
    ...withBackendKey(request, backend.anonKey),
  });

  const server = http.createServer((request, response) => {
    const onward = http.request(forwarded(request), (answer) => {
      response.writeHead(answer.statusCode, answer.statusMessage, answer.rawHeaders);
      answer.pipe(response);
    });
    onward.on("error", (error) => {
      if (!response.headersSent) response.writeHead(502, { "content-type": "text/plain" });
      response.end(`gateway: the test's backend did not answer: ${error.message}`);
    });
    request.pipe(onward);
  });

  server.on("upgrade", (request, socket, head) => {
    socket.on("error", () => socket.destroy());
    const onward = http.request(forwarded(request));
    onward.on("upgrade", (answer, backendSocket, backendHead) => {
      const lines = [`HTTP/1.1 ${answer.statusCode} ${answer.statusMessage}`];
      for (let i = 0; i < answer.rawHeaders.length; i += 2) lines.push(`${answer.rawHeaders[i]}: ${answer.rawHeaders[i + 1]}`);
      socket.write(`${lines.join("\r\n")}\r\n\r\n`);
      socket.write(backendHead);
      backendSocket.write(head);
      backendSocket.on("error", () => socket.destroy());
      socket.on("close", () => backendSocket.destroy());
      backendSocket.on("close", () => socket.destroy());
      backendSocket.pipe(socket).pipe(backendSocket);
    });
    // A refused upgrade comes back as a plain answer; the page sees it as such.
    onward.on("response", (answer) => {
      socket.write(`HTTP/1.1 ${answer.statusCode} ${answer.statusMessage}\r\nconnection: close\r\n\r\n`);
      answer.pipe(socket);
    });
    onward.on("error", () => socket.destroy());
    onward.end();
  });

  const sockets = new Set();
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.once("close", () => sockets.delete(socket));
  });
  await new Promise((resolve, reject) => {
    server.once("error", (error) =>
      reject(new Error(`the backend gateway cannot listen on 127.0.0.1:${port} (${error.code}); is a local backend running there?`)),
    );
    server.listen(port, "127.0.0.1", resolve);
  });
  return {
    url: `http://127.0.0.1:${port}`,
    // Stops listening and ends open connections (the page's realtime socket would hold it open).
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        for (const socket of sockets) socket.destroy();
      }),
  };
}
