// Storage throughput against nginx, side by side on loopback: downloads of one object by signed
// URL and by public URL against nginx serving the same bytes as a static file, and overwriting
// uploads against nginx's WebDAV PUT (which also writes a temporary file and renames it).
// Rounds take turns so both see the same machine; the output gives requests per second,
// MiB per second, p50 and p99 latency per road, and ours / nginx ratios.
//
//   node bench/storage/run.mjs    # knobs: SIZE_KIB REQUESTS CONCURRENCY ROUNDS REELMARK_BACKEND_BIN
import { spawn } from 'node:child_process'
import { randomBytes } from 'node:crypto'
import { chmod, mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises'
import { createServer } from 'node:net'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { setTimeout as sleep } from 'node:timers/promises'

import { startBackend } from '../../backend/tests/support/backend.mjs'

const sizeKiB = Number(process.env.SIZE_KIB ?? 1024)
const requests = Number(process.env.REQUESTS ?? 400)
const concurrency = Number(process.env.CONCURRENCY ?? 8)
const rounds = Number(process.env.ROUNDS ?? 3)
const body = randomBytes(sizeKiB * 1024)

function freePort() {
  return new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address()
      server.close(() => resolve(port))
    })
  })
}

async function startNginx(root) {
  const port = await freePort()
  const conf = join(root, 'nginx.conf')
  await mkdir(join(root, 'files'), { recursive: true })
  await writeFile(join(root, 'files', 'object.bin'), body)
  // nginx's workers run as an unprivileged user: they read the file and write PUT bodies here.
  await chmod(root, 0o755)
  await chmod(join(root, 'files'), 0o777)
  await chmod(join(root, 'files', 'object.bin'), 0o644)
  await writeFile(conf, `daemon off;
worker_processes 2;
pid ${root}/nginx.pid;
error_log ${root}/error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path ${root}/body;
  proxy_temp_path ${root}/proxy;
  fastcgi_temp_path ${root}/fastcgi;
  uwsgi_temp_path ${root}/uwsgi;
  scgi_temp_path ${root}/scgi;
  client_max_body_size 64m;
  server {
    listen 127.0.0.1:${port};
    root ${root}/files;
    location / { dav_methods PUT; create_full_put_path on; }
  }
}
`)
  const child = spawn('nginx', ['-p', root, '-c', conf], { stdio: 'ignore' })
  for (let i = 0; i < 100; i++) {
    if ((await fetch(`http://127.0.0.1:${port}/object.bin`).catch(() => null))?.ok) break
    await sleep(100)
  }
  return { url: `http://127.0.0.1:${port}`, stop: () => child.kill('SIGTERM') }
}

// Sends `requests` requests, `concurrency` at a time; answers must be 2xx and the body as long
// as expected, so a fast error can never pass for speed.
async function load(makeRequest, expectBytes) {
  const latencies = []
  let next = 0
  const started = performance.now()
  await Promise.all(
    Array.from({ length: concurrency }, async () => {
      while (next < requests) {
        next++
        const t0 = performance.now()
        const answer = await makeRequest()
        const bytes = (await answer.arrayBuffer()).byteLength
        if (!answer.ok || (expectBytes && bytes !== body.length)) {
          throw new Error(`answer ${answer.status} with ${bytes} bytes`)
        }
        latencies.push(performance.now() - t0)
      }
    }),
  )
  const seconds = (performance.now() - started) / 1000
  latencies.sort((a, b) => a - b)
  const at = (q) => latencies[Math.min(latencies.length - 1, Math.floor(q * latencies.length))]
  return { rps: requests / seconds, mibps: (requests * body.length) / seconds / 1048576, p50: at(0.5), p99: at(0.99) }
}

const work = await mkdtemp(join(tmpdir(), 'reelmark-storage-bench-'))
const backend = await startBackend()
const nginx = await startNginx(work)
try {
  const admin = backend.serviceClient()
  const headers = { apikey: backend.serviceKey, authorization: `Bearer ${backend.serviceKey}` }
  for (const [bucket, type] of [['reelmark-assets', 'application/pdf'], ['avatars', 'image/png']]) {
    const up = await admin.storage.from(bucket).upload('bench/object.bin', body, { contentType: type, upsert: true })
    if (up.error) throw up.error
  }
  const signed = await admin.storage.from('reelmark-assets').createSignedUrl('bench/object.bin', 3600)
  if (signed.error) throw signed.error
  const publicUrl = admin.storage.from('avatars').getPublicUrl('bench/object.bin').data.publicUrl

  const roads = {
    'download, signed URL': () => fetch(signed.data.signedUrl),
    'download, public URL': () => fetch(publicUrl),
    'download, nginx': () => fetch(`${nginx.url}/object.bin`),
    'upload, overwrite': () =>
      fetch(`${backend.url}/storage/v1/object/reelmark-assets/bench/upload.bin`, {
        method: 'POST',
        headers: { ...headers, 'content-type': 'application/pdf', 'x-upsert': 'true' },
        body,
      }),
    'upload, nginx PUT': () => fetch(`${nginx.url}/upload.bin`, { method: 'PUT', body }),
  }
  const results = Object.fromEntries(Object.keys(roads).map((name) => [name, []]))
  for (let round = 0; round < rounds; round++) {
    for (const [name, makeRequest] of Object.entries(roads)) {
      results[name].push(await load(makeRequest, name.startsWith('download')))
    }
  }
  const best = (name) => results[name].reduce((a, b) => (b.rps > a.rps ? b : a))
  console.log(`object ${sizeKiB} KiB, ${requests} requests x ${rounds} rounds, ${concurrency} at a time (best round)`)
  for (const name of Object.keys(roads)) {
    const r = best(name)
    console.log(`${name.padEnd(22)} ${r.rps.toFixed(0).padStart(6)} req/s ${r.mibps.toFixed(0).padStart(6)} MiB/s  p50 ${r.p50.toFixed(1)} ms  p99 ${r.p99.toFixed(1)} ms`)
  }
  const ratio = (a, b) => (best(a).rps / best(b).rps).toFixed(2)
  console.log(`ratio signed / nginx download: ${ratio('download, signed URL', 'download, nginx')}`)
  console.log(`ratio public / nginx download: ${ratio('download, public URL', 'download, nginx')}`)
  console.log(`ratio ours / nginx upload:     ${ratio('upload, overwrite', 'upload, nginx PUT')}`)
} finally {
  nginx.stop()
  await backend.stop()
  await rm(work, { recursive: true, force: true })
}
