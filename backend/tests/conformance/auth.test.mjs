// The auth service against the real client library: sign-up with and without e-mail
// confirmation, password sign-in, the signed-in user, refresh-token rotation and reuse,
// sign-out scopes and what tokens of ended sessions get (here and on a backend beside this
// one), OAuth through an OpenID Connect provider with PKCE and the checks of its ID tokens,
// password recovery, user administration and refusals of bad input. The backend runs on its own embedded
// database; the OpenID provider is a small real HTTP server on a loopback port.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createHash, createPublicKey, randomBytes } from 'node:crypto'
import { chmod, copyFile, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises'
import { createServer as createTcpServer } from 'node:net'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

import { createClient } from '@supabase/supabase-js'
import { generateKeyPair, UnsecuredJWT } from 'jose'

import { clientOptions, startBackend } from '../support/backend.mjs'
import { providerSettings, startOidcProvider } from '../support/oidcProvider.mjs'

const SITE = 'http://localhost:17421'
const PASSWORD = 'Secret-Pass1'

function base64url(buffer) {
  return Buffer.from(buffer).toString('base64url')
}

// ---- a small SMTP server ------------------------------------------------------------------

// Speaks just enough SMTP for one client at a time and keeps what it was given.
async function startSmtp() {
  const smtp = { messages: [] }
  const server = createTcpServer((socket) => {
    socket.setEncoding('utf8')
    let buffer = ''
    let data = null
    let envelope = { from: null, to: [] }
    socket.write('220 test ESMTP\r\n')
    socket.on('data', (chunk) => {
      buffer += chunk
      for (;;) {
        if (data !== null) {
          const end = buffer.indexOf('\r\n.\r\n')
          if (end < 0) return
          data += buffer.slice(0, end)
          buffer = buffer.slice(end + 5)
          smtp.messages.push({ ...envelope, text: data })
          data = null
          envelope = { from: null, to: [] }
          socket.write('250 queued\r\n')
          continue
        }
        const line = buffer.indexOf('\r\n')
        if (line < 0) return
        const command = buffer.slice(0, line)
        buffer = buffer.slice(line + 2)
        const verb = command.slice(0, 4).toUpperCase()
        if (verb === 'EHLO' || verb === 'HELO') socket.write('250 test\r\n')
        else if (verb === 'MAIL') { envelope.from = command.match(/<(.*)>/)?.[1]; socket.write('250 ok\r\n') }
        else if (verb === 'RCPT') { envelope.to.push(command.match(/<(.*)>/)?.[1]); socket.write('250 ok\r\n') }
        else if (verb === 'DATA') { data = ''; socket.write('354 go ahead\r\n') }
        else if (verb === 'QUIT') { socket.end('221 bye\r\n'); return }
        else socket.write('250 ok\r\n')
      }
    })
  })
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve))
  smtp.url = `smtp://127.0.0.1:${server.address().port}`
  smtp.stop = () => new Promise((resolve) => server.close(resolve))
  return smtp
}

// ---- backends and clients -----------------------------------------------------------------

async function startAuthBackend(settings) {
  const dir = await mkdtemp(join(tmpdir(), 'reelmark-auth-'))
  const file = join(dir, 'auth.json')
  await writeFile(file, JSON.stringify(settings))
  const backend = await startBackend({ env: { REELMARK_AUTH_SETTINGS: file } })
  return {
    ...backend,
    outbox: join(backend.dataDir, 'outbox'),
    async stop() {
      await backend.stop()
      await rm(dir, { recursive: true, force: true })
    },
  }
}

function memoryStorage() {
  const items = new Map()
  return {
    getItem: (key) => items.get(key) ?? null,
    setItem: (key, value) => void items.set(key, value),
    removeItem: (key) => void items.delete(key),
  }
}

// A client as the page makes it: PKCE sign-in flow, session kept in (this test's) storage.
function client(backend, { key = backend.anonKey, flowType = 'pkce' } = {}) {
  const storage = memoryStorage()
  const sb = createClient(backend.url, key, clientOptions({ auth: { storage, flowType, persistSession: true } }))
  return sb
}

let serial = 0
function newEmail(label) {
  serial += 1
  return `${label}-${process.pid}-${Date.now()}-${serial}@example.com`
}

// The newest outbox message to an address, waiting briefly for it.
async function mailTo(backend, address, { after: skip = 0 } = {}) {
  for (let attempt = 0; attempt < 50; attempt += 1) {
    const names = (await readdir(backend.outbox).catch(() => [])).filter((n) => n.endsWith('.eml')).sort()
    const found = []
    for (const name of names) {
      const text = await readFile(join(backend.outbox, name), 'utf8')
      if (text.includes(`\r\nTo: ${address}\r\n`)) found.push(text)
    }
    if (found.length > skip) {
      const text = found.at(-1)
      return {
        text,
        subject: text.match(/\r\nSubject: (.*)\r\n/)[1],
        code: text.match(/Your code: (\d{6})/)[1],
        link: text.match(/^(http\S+\/auth\/v1\/verify\?\S+)$/m)[1],
      }
    }
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  throw new Error(`no mail to ${address} in ${backend.outbox}`)
}

// A browser opening an e-mail link or following an OAuth redirect sends no API key, so the
// server's gate must let these paths through.
async function browse(url) {
  const res = await fetch(url, { redirect: 'manual' })
  if (res.status === 401) {
    const body = await res.clone().json().catch(() => ({}))
    assert.doesNotMatch(body.msg ?? body.message ?? '', /No API key/i,
      `the server's gate asks for an API key on ${new URL(url).pathname}, which browsers cannot send`)
  }
  return res
}

async function api(backend, method, path, { body, token, key = backend.anonKey, raw } = {}) {
  const headers = { apikey: key, 'content-type': 'application/json' }
  if (token) headers.authorization = `Bearer ${token}`
  const res = await fetch(backend.url + path, { method, headers, body: raw ?? (body === undefined ? undefined : JSON.stringify(body)), redirect: 'manual' })
  const text = await res.text()
  return { status: res.status, headers: res.headers, body: text ? JSON.parse(text) : null }
}

async function refresh(backend, refreshToken) {
  return api(backend, 'POST', '/auth/v1/token?grant_type=refresh_token', { body: { refresh_token: refreshToken } })
}

// A confirmed account made through the admin API, and a signed-in client for it.
async function confirmedUser(backend, label, metadata = {}) {
  const email = newEmail(label)
  const admin = client(backend, { key: backend.serviceKey })
  const { error } = await admin.auth.admin.createUser({ email, password: PASSWORD, email_confirm: true, user_metadata: metadata })
  assert.equal(error, null)
  return email
}

async function signedIn(backend, email, password = PASSWORD) {
  const sb = client(backend)
  const { data, error } = await sb.auth.signInWithPassword({ email, password })
  assert.equal(error, null)
  return { sb, session: data.session }
}

// What a table read with a session's access token gets: 'reads', or the refusal's status and
// codes (the table API's, then the auth API's when the refusal names one).
async function reads(backend, session) {
  const res = await api(backend, 'GET', '/rest/v1/profiles?select=id', { token: session.access_token })
  return res.status === 200 ? 'reads' : [res.status, res.body?.code, res.body?.error_code].filter(Boolean).join(' ')
}
// The table API's answer to the token of an ended session: an invalid token, and the end of its
// session, which the page tells apart from a token that only needs refreshing.
const refusedAsEnded = '401 PGRST303 session_not_found'

// Waits until condition (which may be async) holds, at most 10 s.
async function until(condition, what) {
  const deadline = Date.now() + 10000
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`)
    await new Promise((resolve) => setTimeout(resolve, 50))
  }
}

// A second backend on another backend's database, with the same token secret so that each
// takes the other's tokens.
async function backendBeside(backend) {
  const dataDir = await mkdtemp(join(tmpdir(), 'reelmark-beside-'))
  await copyFile(join(backend.dataDir, 'jwt_secret'), join(dataDir, 'jwt_secret'))
  await chmod(join(dataDir, 'jwt_secret'), 0o600)
  const databaseUrl = `postgresql:///postgres?host=${encodeURIComponent(join(backend.dataDir, 'run'))}&user=postgres`
  const beside = await startBackend({ dataDir, databaseUrl })
  return {
    ...beside,
    async stop() {
      await beside.stop()
      await rm(dataDir, { recursive: true, force: true })
    },
  }
}

// ---- the tests ----------------------------------------------------------------------------

let provider
let smtp
let confirming // e-mail confirmation on
let instant // e-mail confirmation off

before(async () => {
  provider = await startOidcProvider({
    clientId: 'fake-client',
    clientSecret: 'fake-secret',
    user: { sub: 'fake-1', email: 'oidc-user@example.com', email_verified: true, name: 'Oidc User' },
  })
  smtp = await startSmtp()
  const providers = providerSettings(provider, ['fake'])
  ;[confirming, instant] = await Promise.all([
    startAuthBackend({ providers, refresh_token_reuse_interval: 2 }),
    startAuthBackend({ mailer_autoconfirm: true, smtp: { url: smtp.url }, mail_from: 'Reelmark <auth@reelmark.test>' }),
  ])
})

after(async () => {
  await Promise.all([confirming?.stop(), instant?.stop(), provider?.close(), smtp?.stop()])
})

describe('sign-up with e-mail confirmation', () => {
  test('the mailed link confirms the account and comes back with a code for the PKCE client', async () => {
    const sb = client(confirming)
    const email = newEmail('link')
    const { data, error } = await sb.auth.signUp({
      email,
      password: PASSWORD,
      options: { data: { display_name: 'Ana Link' }, emailRedirectTo: `${SITE}/onboarding` },
    })
    assert.equal(error, null)
    assert.equal(data.session, null)
    assert.equal(data.user.email, email)
    assert.equal(data.user.user_metadata.display_name, 'Ana Link')
    assert.equal(data.user.email_confirmed_at, undefined)
    assert.ok(data.user.confirmation_sent_at)

    const early = await sb.auth.signInWithPassword({ email, password: PASSWORD })
    assert.equal(early.error.code, 'email_not_confirmed')
    assert.equal(early.error.status, 400)

    const mail = await mailTo(confirming, email)
    assert.equal(mail.subject, 'Confirm your Reelmark account')
    const opened = await browse(mail.link)
    assert.equal(opened.status, 303)
    const landing = new URL(opened.headers.get('location'))
    assert.equal(landing.origin + landing.pathname, `${SITE}/onboarding`)
    const code = landing.searchParams.get('code')
    assert.ok(code)

    const exchanged = await sb.auth.exchangeCodeForSession(code)
    assert.equal(exchanged.error, null)
    assert.equal(exchanged.data.session.user.email, email)
    assert.ok(exchanged.data.session.user.email_confirmed_at)
    const me = await sb.auth.getUser()
    assert.equal(me.data.user.id, data.user.id)

    // The link works once; the code once.
    const again = await browse(mail.link)
    assert.equal(again.status, 303)
    const failed = new URLSearchParams(new URL(again.headers.get('location')).hash.slice(1))
    assert.equal(failed.get('error_code'), 'otp_expired')
    const reused = await client(confirming).auth.exchangeCodeForSession(code)
    assert.ok(reused.error)
  })

  test('for a client without PKCE the link redirects with the session in the fragment', async () => {
    const sb = client(confirming, { flowType: 'implicit' })
    const email = newEmail('implicit')
    assert.equal((await sb.auth.signUp({ email, password: PASSWORD })).error, null)
    const mail = await mailTo(confirming, email)
    const opened = await browse(mail.link)
    assert.equal(opened.status, 303)
    const landing = new URL(opened.headers.get('location'))
    assert.equal(landing.origin, SITE)
    const fragment = new URLSearchParams(landing.hash.slice(1))
    assert.equal(fragment.get('type'), 'signup')
    assert.equal(fragment.get('token_type'), 'bearer')
    assert.ok(Number(fragment.get('expires_at')) > Date.now() / 1000)
    const user = await sb.auth.getUser(fragment.get('access_token'))
    assert.equal(user.error, null)
    assert.equal(user.data.user.email, email)
    const refreshed = await refresh(confirming, fragment.get('refresh_token'))
    assert.equal(refreshed.status, 200)
  })

  test('the typed six-digit code confirms too, and wrong codes soon stop it working', async () => {
    const sb = client(confirming)
    const email = newEmail('otp')
    assert.equal((await sb.auth.signUp({ email, password: PASSWORD })).error, null)
    const first = await mailTo(confirming, email)

    const wrong = first.code === '000000' ? '000001' : '000000'
    const refused = await sb.auth.verifyOtp({ type: 'signup', email, token: wrong })
    assert.equal(refused.error.code, 'otp_expired')
    assert.equal(refused.error.status, 403)
    assert.match(refused.error.message, /expired or is invalid/)

    const resent = await sb.auth.resend({ type: 'signup', email })
    assert.equal(resent.error, null)
    const second = await mailTo(confirming, email, { after: 1 })
    // The resent code replaces the first one.
    if (second.code !== first.code) {
      assert.equal((await sb.auth.verifyOtp({ type: 'signup', email, token: first.code })).error.code, 'otp_expired')
    }
    const verified = await sb.auth.verifyOtp({ type: 'signup', email, token: second.code })
    assert.equal(verified.error, null)
    assert.ok(verified.data.session.access_token)
    assert.ok(verified.data.user.email_confirmed_at)

    // Five wrong tries end a code even for its owner.
    const other = newEmail('otp-guess')
    await client(confirming).auth.signUp({ email: other, password: PASSWORD })
    const mail = await mailTo(confirming, other)
    const guess = mail.code === '111111' ? '222222' : '111111'
    for (let i = 0; i < 5; i += 1) {
      assert.equal((await sb.auth.verifyOtp({ type: 'signup', email: other, token: guess })).error.code, 'otp_expired')
    }
    assert.equal((await sb.auth.verifyOtp({ type: 'signup', email: other, token: mail.code })).error.code, 'otp_expired')
  })

  test('an address already confirmed cannot sign up again; weak passwords are refused', async () => {
    const email = await confirmedUser(confirming, 'taken')
    const dup = await client(confirming).auth.signUp({ email, password: PASSWORD })
    assert.equal(dup.error.status, 422)
    assert.equal(dup.error.code, 'user_already_exists')
    assert.match(dup.error.message, /already registered/)

    const weak = await client(confirming).auth.signUp({ email: newEmail('weak'), password: 'short' })
    assert.equal(weak.error.status, 422)
    assert.equal(weak.error.code, 'weak_password')
    assert.deepEqual(weak.error.reasons, ['length'])
  })
})

describe('sign-up without e-mail confirmation', () => {
  test('answers with a session at once', async () => {
    const sb = client(instant)
    const email = newEmail('instant')
    const { data, error } = await sb.auth.signUp({ email, password: PASSWORD, options: { data: { display_name: 'Ivo' } } })
    assert.equal(error, null)
    assert.ok(data.session.access_token)
    assert.ok(data.session.refresh_token)
    assert.equal(data.session.token_type, 'bearer')
    assert.ok(data.user.email_confirmed_at)
    assert.equal(data.user.app_metadata.provider, 'email')
    const claims = JSON.parse(Buffer.from(data.session.access_token.split('.')[1], 'base64url'))
    assert.equal(claims.sub, data.user.id)
    assert.equal(claims.role, 'authenticated')
    assert.equal(claims.aud, 'authenticated')
    assert.equal(claims.email, email)
    assert.equal(claims.user_metadata.display_name, 'Ivo')
    assert.equal(claims.amr[0].method, 'password')
    assert.ok(claims.session_id)
    assert.equal(claims.iss, `${instant.url}/auth/v1`)
    assert.equal(claims.exp - claims.iat, 3600)
  })
})

describe('mail delivery', () => {
  test('without SMTP the log names each mail: recipient, subject, file, code and link', async () => {
    const email = newEmail('logged')
    assert.equal((await client(confirming).auth.signUp({ email, password: PASSWORD })).error, null)
    const mail = await mailTo(confirming, email)
    let line
    await until(() => (line = confirming.stderr().split('\n').find((l) => l.includes(`mail to ${email}`))), 'the mail log line')
    assert.ok(line.includes('"Confirm your Reelmark account"'), line)
    assert.ok(line.includes(`code ${mail.code}`), line)
    assert.ok(line.includes(`link ${mail.link}`), line)
    const file = line.match(/ in (\S+\.eml)/)[1]
    assert.equal(await readFile(file, 'utf8'), mail.text)
  })

  test('with SMTP configured the log names no code', async () => {
    const email = newEmail('unlogged')
    assert.equal((await client(instant).auth.signUp({ email, password: PASSWORD })).error, null)
    assert.equal((await client(instant).auth.resetPasswordForEmail(email)).error, null)
    await mailTo(instant, email)
    assert.ok(!instant.stderr().includes(email), 'the SMTP backend logged the mail')
  })

  test('with SMTP configured a message goes to the server as well as to the outbox', async () => {
    const sb = client(instant)
    const email = newEmail('smtp')
    assert.equal((await sb.auth.signUp({ email, password: PASSWORD })).error, null)
    assert.equal((await sb.auth.resetPasswordForEmail(email)).error, null)
    const mail = await mailTo(instant, email)
    const sent = smtp.messages.find((m) => m.to.includes(email))
    assert.ok(sent, 'the SMTP server received the message')
    assert.equal(sent.from, 'auth@reelmark.test')
    assert.ok(sent.text.includes(`Your code: ${mail.code}`))
    assert.ok(sent.text.includes('Subject: Reset your Reelmark password'))
  })
})

describe('password sign-in', () => {
  test('the right password signs in; a wrong one or an unknown address is refused alike', async () => {
    const email = await confirmedUser(confirming, 'signin')
    const sb = client(confirming)
    const ok = await sb.auth.signInWithPassword({ email: email.toUpperCase(), password: PASSWORD })
    assert.equal(ok.error, null)
    assert.equal(ok.data.user.email, email)
    assert.ok(ok.data.user.last_sign_in_at)
    for (const attempt of [{ email, password: 'Wrong-Pass1' }, { email: newEmail('nobody'), password: PASSWORD }]) {
      const { error } = await client(confirming).auth.signInWithPassword(attempt)
      assert.equal(error.status, 400)
      assert.equal(error.code, 'invalid_credentials')
      assert.equal(error.message, 'Invalid login credentials')
    }
  })
})

describe('the signed-in user', () => {
  test('metadata merges, the password changes and the old one stops working', async () => {
    const email = await confirmedUser(confirming, 'update', { display_name: 'Old', role: 'Director' })
    const { sb } = await signedIn(confirming, email)
    const merged = await sb.auth.updateUser({ data: { display_name: 'New', role: null } })
    assert.equal(merged.error, null)
    assert.deepEqual(merged.data.user.user_metadata, { display_name: 'New' })
    assert.deepEqual((await sb.auth.getUser()).data.user.user_metadata, { display_name: 'New' })

    const same = await sb.auth.updateUser({ password: PASSWORD })
    assert.equal(same.error.code, 'same_password')
    const mismatch = await sb.auth.updateUser({ password: 'Other-Pass2', current_password: 'Not-It-1' })
    assert.equal(mismatch.error.code, 'current_password_mismatch')
    const changed = await sb.auth.updateUser({ password: 'Other-Pass2', current_password: PASSWORD })
    assert.equal(changed.error, null)
    assert.equal((await client(confirming).auth.signInWithPassword({ email, password: PASSWORD })).error.code, 'invalid_credentials')
    assert.equal((await client(confirming).auth.signInWithPassword({ email, password: 'Other-Pass2' })).error, null)
  })

  test('a new e-mail address takes effect once confirmed from the new mailbox', async () => {
    const email = await confirmedUser(confirming, 'move')
    const target = newEmail('moved')
    const { sb } = await signedIn(confirming, email)
    const asked = await sb.auth.updateUser({ email: target })
    assert.equal(asked.error, null)
    assert.equal(asked.data.user.email, email)
    assert.equal(asked.data.user.new_email, target)
    const mail = await mailTo(confirming, target)
    assert.equal(mail.subject, 'Confirm your new Reelmark e-mail address')
    const confirmed = await sb.auth.verifyOtp({ type: 'email_change', email: target, token: mail.code })
    assert.equal(confirmed.error, null)
    assert.equal(confirmed.data.user.email, target)
    assert.equal(confirmed.data.user.new_email, undefined)
    assert.equal((await client(confirming).auth.signInWithPassword({ email, password: PASSWORD })).error.code, 'invalid_credentials')
    assert.equal((await client(confirming).auth.signInWithPassword({ email: target, password: PASSWORD })).error, null)

    const taken = await sb.auth.updateUser({ email: await confirmedUser(confirming, 'occupied') })
    assert.equal(taken.error.code, 'email_exists')
    assert.equal(taken.error.status, 422)
  })

  test('without a token, with a bad token or after sign-out the user is refused', async () => {
    assert.equal((await api(confirming, 'GET', '/auth/v1/user')).status, 401)
    const { session } = await signedIn(confirming, await confirmedUser(confirming, 'gone'))
    const forged = session.access_token.slice(0, -3) + (session.access_token.endsWith('abc') ? 'xyz' : 'abc')
    assert.equal((await api(confirming, 'GET', '/auth/v1/user', { token: session.access_token })).status, 200)
    const bad = await api(confirming, 'GET', '/auth/v1/user', { token: forged })
    assert.ok([401, 403].includes(bad.status))
    assert.equal((await api(confirming, 'POST', '/auth/v1/logout?scope=local', { token: session.access_token })).status, 204)
    const after = await api(confirming, 'GET', '/auth/v1/user', { token: session.access_token })
    assert.equal(after.status, 403)
    assert.equal(after.body.code, 'session_not_found')
  })
})

describe('refresh tokens', () => {
  test('rotate on each use; a reuse within the window is tolerated, later it ends the family', async () => {
    const { session } = await signedIn(confirming, await confirmedUser(confirming, 'rotate'))
    const first = await refresh(confirming, session.refresh_token)
    assert.equal(first.status, 200)
    assert.notEqual(first.body.refresh_token, session.refresh_token)
    assert.equal(first.body.user.id, session.user.id)

    // A second tab racing with the same token moments later still gets a session.
    const racing = await refresh(confirming, session.refresh_token)
    assert.equal(racing.status, 200)

    await new Promise((resolve) => setTimeout(resolve, 2500))
    const stolen = await refresh(confirming, session.refresh_token)
    assert.equal(stolen.status, 400)
    assert.equal(stolen.body.code, 'refresh_token_already_used')
    // The whole family is gone: the newest token and the session's access token too.
    const newest = await refresh(confirming, first.body.refresh_token)
    assert.equal(newest.status, 400)
    assert.equal(newest.body.code, 'refresh_token_not_found')
    assert.equal((await api(confirming, 'GET', '/auth/v1/user', { token: first.body.access_token })).body.code, 'session_not_found')
    assert.equal(await reads(confirming, first.body), refusedAsEnded)
  })

  test('the client refreshes its session through the same endpoint', async () => {
    const { sb, session } = await signedIn(confirming, await confirmedUser(confirming, 'client-refresh'))
    const { data, error } = await sb.auth.refreshSession()
    assert.equal(error, null)
    assert.notEqual(data.session.refresh_token, session.refresh_token)
    assert.equal((await refresh(confirming, 'no-such-token')).body.code, 'refresh_token_not_found')
  })
})

describe('sign-out scopes', () => {
  async function sessions(email, count) {
    const out = []
    for (let i = 0; i < count; i += 1) out.push(await signedIn(confirming, email))
    return out
  }
  const alive = async (s) => (await refresh(confirming, s.session.refresh_token)).status === 200

  test('others ends every session but this one; local ends only this one', async () => {
    const [a, b, c] = await sessions(await confirmedUser(confirming, 'others'), 3)
    assert.equal((await a.sb.auth.signOut({ scope: 'others' })).error, null)
    assert.equal(await alive(b), false)
    assert.equal(await alive(c), false)
    assert.equal((await a.sb.auth.getUser()).error, null)

    const [d, e] = await sessions(await confirmedUser(confirming, 'local'), 2)
    assert.equal((await d.sb.auth.signOut({ scope: 'local' })).error, null)
    assert.equal((await d.sb.auth.getSession()).data.session, null)
    assert.equal(await alive(d), false)
    assert.equal(await alive(e), true)
  })

  test('global ends every session of the account', async () => {
    const [a, b] = await sessions(await confirmedUser(confirming, 'global'), 2)
    assert.equal((await a.sb.auth.signOut({ scope: 'global' })).error, null)
    assert.equal(await alive(a), false)
    assert.equal(await alive(b), false)
    // The refusal the client library reads as the end of the session, not as a passing failure.
    assert.equal((await refresh(confirming, b.session.refresh_token)).body.code, 'refresh_token_not_found')
    const unknown = await api(confirming, 'POST', '/auth/v1/logout?scope=everyone', { token: b.session.access_token })
    assert.equal(unknown.status, 400)
  })

  test('the access tokens of an ended session stop reading tables at once, however it ended', async () => {
    const admin = client(confirming, { key: confirming.serviceKey }).auth.admin
    const cases = [
      ['global', async (a) => a.sb.auth.signOut({ scope: 'global' }), { a: refusedAsEnded, b: refusedAsEnded }],
      ['others', async (a) => a.sb.auth.signOut({ scope: 'others' }), { a: 'reads', b: refusedAsEnded }],
      ['local', async (a) => a.sb.auth.signOut({ scope: 'local' }), { a: refusedAsEnded, b: 'reads' }],
      ['account deleted', async (a) => admin.deleteUser(a.session.user.id), { a: refusedAsEnded, b: refusedAsEnded }],
      ['account soft-deleted', async (a) => admin.deleteUser(a.session.user.id, true), { a: refusedAsEnded, b: refusedAsEnded }],
    ]
    for (const [name, end, expected] of cases) {
      const [a, b] = await sessions(await confirmedUser(confirming, `ended-${name.replace(/\W/g, '')}`), 2)
      assert.deepEqual({ a: await reads(confirming, a.session), b: await reads(confirming, b.session) }, { a: 'reads', b: 'reads' }, name)
      assert.equal((await end(a)).error, null, name)
      assert.deepEqual({ a: await reads(confirming, a.session), b: await reads(confirming, b.session) }, expected, name)
    }
  })

  test('backends beside it on the same database refuse them too, one started after the sign-out as well', async () => {
    const beside = await backendBeside(confirming)
    let late
    try {
      const [a] = await sessions(await confirmedUser(confirming, 'beside'), 1)
      assert.equal(await reads(beside, a.session), 'reads')
      // A channel on the other backend, joined with the session's token.
      const watcher = beside.client({ accessToken: async () => a.session.access_token })
      await until(() => watcher.realtime.accessTokenValue === a.session.access_token, 'the token in the client')
      const states = []
      const system = []
      watcher.channel('beside-lobby').on('system', {}, (message) => system.push(message)).subscribe((status) => states.push(status))
      await until(() => states.includes('SUBSCRIBED'), 'the channel joining')

      assert.equal((await a.sb.auth.signOut({ scope: 'global' })).error, null)
      await until(async () => (await reads(beside, a.session)) === refusedAsEnded, 'the other backend refusing the token')
      await until(() => states.includes('CLOSED'), 'the channel closing')
      assert.match(system.at(-1).message, /session has ended/)
      await watcher.removeAllChannels()

      late = await backendBeside(confirming)
      assert.equal(await reads(late, a.session), refusedAsEnded)
    } finally {
      await Promise.all([beside.stop(), late?.stop()])
    }
  })
})

describe('OAuth with an OpenID Connect provider', () => {
  // Follows the provider round trip as a browser would, up to the page's landing address.
  async function roundTrip(url) {
    const toProvider = await browse(url)
    assert.equal(toProvider.status, 302)
    const providerPage = new URL(toProvider.headers.get('location'))
    assert.equal(providerPage.origin, provider.issuer)
    const toCallback = await fetch(providerPage, { redirect: 'manual' })
    const callback = new URL(toCallback.headers.get('location'))
    assert.equal(callback.pathname, '/auth/v1/callback')
    const toPage = await browse(callback.toString())
    assert.equal(toPage.status, 302)
    return new URL(toPage.headers.get('location'))
  }

  test('PKCE sign-in creates the account, then signs the same account in again', async () => {
    const sb = client(confirming)
    const { data, error } = await sb.auth.signInWithOAuth({
      provider: 'fake',
      options: { redirectTo: `${SITE}/signin`, skipBrowserRedirect: true },
    })
    assert.equal(error, null)
    const landing = await roundTrip(data.url)
    assert.equal(landing.origin + landing.pathname, `${SITE}/signin`)
    const exchanged = await sb.auth.exchangeCodeForSession(landing.searchParams.get('code'))
    assert.equal(exchanged.error, null)
    const user = exchanged.data.session.user
    assert.equal(user.email, provider.user.email)
    assert.ok(user.email_confirmed_at)
    assert.equal(user.app_metadata.provider, 'fake')
    assert.equal(user.user_metadata.full_name, 'Oidc User')
    assert.ok(user.identities.some((i) => i.provider === 'fake' && i.id === provider.user.sub))
    const claims = JSON.parse(Buffer.from(exchanged.data.session.access_token.split('.')[1], 'base64url'))
    assert.equal(claims.amr[0].method, 'oauth')

    const again = client(confirming)
    const second = await again.auth.signInWithOAuth({ provider: 'fake', options: { redirectTo: `${SITE}/signin`, skipBrowserRedirect: true } })
    const landed = await roundTrip(second.data.url)
    const session = await again.auth.exchangeCodeForSession(landed.searchParams.get('code'))
    assert.equal(session.data.user.id, user.id)
  })

  test('a verified provider address joins the existing account; the code needs its verifier', async () => {
    const email = await confirmedUser(confirming, 'link-oauth')
    provider.user = { sub: 'fake-2', email, email_verified: true }
    const sb = client(confirming)
    const { data } = await sb.auth.signInWithOAuth({ provider: 'fake', options: { redirectTo: SITE, skipBrowserRedirect: true } })
    const landing = await roundTrip(data.url)
    // Another verifier than the one that made the challenge does not get the session.
    const code = landing.searchParams.get('code')
    const wrong = await api(confirming, 'POST', '/auth/v1/token?grant_type=pkce', {
      body: { auth_code: code, code_verifier: base64url(randomBytes(48)) },
    })
    assert.equal(wrong.status, 400)
    assert.equal(wrong.body.code, 'bad_code_verifier')
    const ok = await sb.auth.exchangeCodeForSession(code)
    assert.equal(ok.error, null)
    assert.equal(ok.data.user.email, email)
    assert.deepEqual(ok.data.user.app_metadata.providers.sort(), ['email', 'fake'])
  })

  test('a password set before anyone proved the address does not survive the provider joining', async () => {
    const email = newEmail('pre-claimed')
    assert.equal((await client(confirming).auth.signUp({ email, password: PASSWORD })).error, null)
    provider.user = { sub: 'fake-3', email, email_verified: true }
    const sb = client(confirming)
    const { data } = await sb.auth.signInWithOAuth({ provider: 'fake', options: { redirectTo: SITE, skipBrowserRedirect: true } })
    const landing = await roundTrip(data.url)
    const joined = await sb.auth.exchangeCodeForSession(landing.searchParams.get('code'))
    assert.equal(joined.error, null)
    assert.equal(joined.data.user.email, email)
    const { error } = await client(confirming).auth.signInWithPassword({ email, password: PASSWORD })
    assert.equal(error.code, 'invalid_credentials')
  })

  // Starts a sign-in as the page would and follows it to the landing address.
  async function providerSignIn(sb = client(confirming), name = 'fake') {
    const { data, error } = await sb.auth.signInWithOAuth({ provider: name, options: { redirectTo: `${SITE}/signin`, skipBrowserRedirect: true } })
    assert.equal(error, null)
    return roundTrip(data.url)
  }

  function refusal(landing) {
    return { code: landing.searchParams.get('code'), errorCode: landing.searchParams.get('error_code'), description: landing.searchParams.get('error_description') }
  }

  test('an ID token that does not hold for this sign-in is refused, and nobody is signed in or linked', async () => {
    const email = await confirmedUser(confirming, 'hostile-oauth')
    provider.user = { sub: 'fake-hostile', email, email_verified: true }
    const stranger = await generateKeyPair('RS256')
    const published = (await (await fetch(`${provider.issuer}/jwks`)).json()).keys[0]
    const publicPem = createPublicKey({ key: published, format: 'jwk' }).export({ type: 'spki', format: 'pem' })
    let replayed = null
    const cases = [
      // Keeps a well signed token for this sign-in's nonce, for the replay below.
      [
        'not a JWT',
        async (claims) => {
          replayed = await provider.sign(claims)
          return 'not-a-token'
        },
        'the ID token is not a signed JWT',
      ],
      ['bad signature', (claims) => provider.sign(claims, { privateKey: stranger.privateKey }), "the ID token's signature does not match the provider's key"],
      ['wrong audience', (claims) => provider.sign({ ...claims, aud: 'another-client' }), 'the ID token is not meant for this application'],
      ['several audiences, no azp', (claims) => provider.sign({ ...claims, aud: ['fake-client', 'another-client'] }), 'the ID token was issued to another application'],
      ['wrong issuer', (claims) => provider.sign({ ...claims, iss: 'http://127.0.0.1:9' }), 'the ID token was not issued by the provider'],
      ['expired', (claims) => provider.sign({ ...claims, iat: claims.iat - 3600, exp: claims.iat - 1800 }), 'the ID token has expired'],
      ['missing nonce', (claims) => provider.sign({ ...claims, nonce: undefined }), 'the ID token has no nonce'],
      ['wrong nonce', (claims) => provider.sign({ ...claims, nonce: base64url(randomBytes(32)) }), "the ID token's nonce is not the one of this sign-in"],
      ['replayed nonce of a spent sign-in', () => replayed, "the ID token's nonce is not the one of this sign-in"],
      ['alg none', (claims) => new UnsecuredJWT(claims).encode(), 'an unsigned ID token (alg none) is not accepted'],
      [
        'HS256 keyed with the public key',
        (claims) => provider.sign(claims, { privateKey: new TextEncoder().encode(publicPem), header: { alg: 'HS256', kid: published.kid } }),
        "the ID token's algorithm HS256 is not accepted",
      ],
    ]
    for (const [name, forge, reason] of cases) {
      provider.forgeNextIdToken(forge)
      assert.deepEqual(refusal(await providerSignIn()), { code: null, errorCode: 'bad_id_token', description: `The sign-in with fake was refused: ${reason}` }, name)
    }
    const admin = client(confirming, { key: confirming.serviceKey }).auth.admin
    const { data } = await admin.listUsers({ perPage: 1000 })
    const target = data.users.find((user) => user.email === email)
    assert.deepEqual(target.identities.map((identity) => identity.provider), ['email'], 'no provider identity was linked')
    assert.ok(!data.users.some((user) => user.identities?.some((identity) => identity.id === 'fake-hostile')))

    // The provider's own token for the same person goes through.
    const sb = client(confirming)
    const landing = await providerSignIn(sb)
    const session = await sb.auth.exchangeCodeForSession(landing.searchParams.get('code'))
    assert.equal(session.error, null)
    assert.equal(session.data.user.id, target.id)
    assert.ok(session.data.user.identities.some((identity) => identity.provider === 'fake' && identity.id === 'fake-hostile'))
  })

  test('a rotated signing key is fetched once more; a key nobody publishes is refused after that one fetch', async () => {
    provider.user = { sub: 'fake-rotated', email: newEmail('rotated'), email_verified: true }
    const keyFetches = () => provider.requests.filter((path) => path === '/jwks').length
    assert.equal(refusal(await providerSignIn()).errorCode, null)
    const kept = keyFetches()

    await provider.rotateKey()
    const rotated = refusal(await providerSignIn())
    assert.equal(rotated.errorCode, null, rotated.description)
    assert.ok(rotated.code)
    assert.equal(keyFetches(), kept + 1)

    provider.forgeNextIdToken((claims) => provider.sign(claims, { header: { alg: 'RS256', kid: 'nobody-publishes-this' } }))
    assert.deepEqual(refusal(await providerSignIn()), {
      code: null,
      errorCode: 'bad_id_token',
      description: 'The sign-in with fake was refused: the ID token is signed with a key the provider does not publish',
    })
    assert.equal(keyFetches(), kept + 2)

    assert.ok(refusal(await providerSignIn()).code)
    assert.equal(keyFetches(), kept + 2, 'a known key needs no fetch')
  })

  test('keys come from a configured jwks_uri, else from the discovery document of the same issuer', async () => {
    const entry = providerSettings(provider, ['fake']).fake
    const backend = await startAuthBackend({
      providers: {
        listed: { ...entry, jwks_uri: `${provider.issuer}/jwks` },
        // The discovery document at this address names the issuer without the slash.
        slashed: { ...entry, issuer: `${provider.issuer}/` },
        keyless: { ...entry, jwks_uri: `${provider.issuer}/.well-known/openid-configuration` },
      },
    })
    try {
      const discoveries = () => provider.requests.filter((path) => path === '/.well-known/openid-configuration').length
      const before = discoveries()
      provider.user = { sub: 'fake-listed', email: newEmail('listed'), email_verified: true }
      const listed = refusal(await providerSignIn(client(backend), 'listed'))
      assert.equal(listed.errorCode, null, listed.description)
      assert.ok(listed.code)
      assert.equal(discoveries(), before, 'a configured jwks_uri needs no discovery')
      for (const name of ['slashed', 'keyless']) {
        assert.deepEqual(
          refusal(await providerSignIn(client(backend), name)),
          { code: null, errorCode: 'bad_oauth_callback', description: `Could not finish the sign-in with ${name}` },
          name,
        )
      }
    } finally {
      await backend.stop()
    }
  })

  test('the authorization request carries a fresh nonce each time', async () => {
    const nonces = []
    for (let i = 0; i < 2; i += 1) {
      const { data } = await client(confirming).auth.signInWithOAuth({ provider: 'fake', options: { redirectTo: SITE, skipBrowserRedirect: true } })
      const providerPage = new URL((await browse(data.url)).headers.get('location'))
      nonces.push(providerPage.searchParams.get('nonce'))
    }
    assert.ok(nonces.every((nonce) => /^[A-Za-z0-9_-]{43}$/.test(nonce)), nonces.join())
    assert.notEqual(nonces[0], nonces[1])
  })

  test('an unconfigured provider and a forged state are refused clearly', async () => {
    const unknown = await browse(`${confirming.url}/auth/v1/authorize?provider=google`)
    assert.equal(unknown.status, 400)
    const body = await unknown.json()
    assert.equal(body.msg, 'Unsupported provider: provider is not enabled')
    assert.equal(body.code, 'validation_failed')
    const forged = await browse(`${confirming.url}/auth/v1/callback?code=x&state=forged`)
    assert.equal(forged.status, 400)
    assert.equal((await forged.json()).code, 'bad_oauth_state')
  })
})

describe('outside applications through the consent page', () => {
  const appRedirect = 'http://127.0.0.1:9/app/callback'

  async function registerApp(method = 'client_secret_post') {
    const admin = client(confirming, { key: confirming.serviceKey }).auth.admin
    const { data, error } = await admin.oauth.createClient({
      client_name: 'Notes App',
      redirect_uris: [appRedirect],
      token_endpoint_auth_method: method,
    })
    assert.equal(error, null)
    return data
  }

  // The application sends the browser to authorize; the browser lands on the consent page.
  async function startRequest(app, { state = 'st-1' } = {}) {
    const verifier = base64url(randomBytes(32))
    const challenge = base64url(createHash('sha256').update(verifier).digest())
    const query = new URLSearchParams({
      response_type: 'code', client_id: app.client_id, redirect_uri: appRedirect, state,
      scope: 'openid email', code_challenge: challenge, code_challenge_method: 'S256',
    })
    const res = await browse(`${confirming.url}/auth/v1/oauth/authorize?${query}`)
    assert.equal(res.status, 302)
    const consent = new URL(res.headers.get('location'))
    assert.equal(consent.origin + consent.pathname, `${SITE}/oauth/consent`)
    return { verifier, id: consent.searchParams.get('authorization_id') }
  }

  async function exchange(app, code, verifier) {
    const form = new URLSearchParams({
      grant_type: 'authorization_code', code, redirect_uri: appRedirect, code_verifier: verifier,
      client_id: app.client_id, client_secret: app.client_secret,
    })
    const res = await fetch(`${confirming.url}/auth/v1/oauth/token`, {
      method: 'POST', headers: { 'content-type': 'application/x-www-form-urlencoded' }, body: form,
    })
    return { status: res.status, body: await res.json() }
  }

  test('approving gives the application a code worth the user\'s tokens; a repeat needs no consent', async () => {
    const app = await registerApp()
    assert.equal(app.client_type, 'confidential')
    assert.ok(app.client_secret)
    const { session } = await signedIn(confirming, await confirmedUser(confirming, 'consent'))
    const request = await startRequest(app)

    const details = await api(confirming, 'GET', `/auth/v1/oauth/authorizations/${encodeURIComponent(request.id)}`, { token: session.access_token })
    assert.equal(details.status, 200)
    assert.equal(details.body.authorization_id, request.id)
    assert.equal(details.body.redirect_uri, appRedirect)
    assert.equal(details.body.client.name, 'Notes App')
    assert.equal(details.body.scope, 'openid email')

    const decided = await api(confirming, 'POST', `/auth/v1/oauth/authorizations/${encodeURIComponent(request.id)}/consent`, { token: session.access_token, body: { action: 'approve' } })
    assert.equal(decided.status, 200)
    const back = new URL(decided.body.redirect_url)
    assert.equal(back.origin + back.pathname, appRedirect)
    assert.equal(back.searchParams.get('state'), 'st-1')

    const tokens = await exchange(app, back.searchParams.get('code'), request.verifier)
    assert.equal(tokens.status, 200)
    assert.equal(tokens.body.token_type, 'bearer')
    assert.equal(tokens.body.scope, 'openid email')
    const me = await api(confirming, 'GET', '/auth/v1/user', { token: tokens.body.access_token })
    assert.equal(me.body.id, session.user.id)
    // A code works once.
    const again = await exchange(app, back.searchParams.get('code'), request.verifier)
    assert.equal(again.status, 400)
    assert.equal(again.body.error, 'invalid_grant')

    // Already granted: the page is told where to send the browser at once.
    const repeat = await startRequest(app, { state: 'st-2' })
    const granted = await api(confirming, 'GET', `/auth/v1/oauth/authorizations/${encodeURIComponent(repeat.id)}`, { token: session.access_token })
    assert.equal(granted.status, 200)
    const redirectUrl = new URL(granted.body.redirect_url)
    assert.equal(redirectUrl.searchParams.get('state'), 'st-2')
    assert.ok(redirectUrl.searchParams.get('code'))
  })

  test('denying, a wrong verifier, a decided request and an unknown one are refused', async () => {
    const app = await registerApp()
    const { session } = await signedIn(confirming, await confirmedUser(confirming, 'deny'))
    const request = await startRequest(app)
    const path = `/auth/v1/oauth/authorizations/${encodeURIComponent(request.id)}`
    const denied = await api(confirming, 'POST', `${path}/consent`, { token: session.access_token, body: { action: 'deny' } })
    assert.equal(denied.status, 200)
    assert.equal(new URL(denied.body.redirect_url).searchParams.get('error'), 'access_denied')
    assert.equal((await api(confirming, 'GET', path, { token: session.access_token })).status, 400)
    assert.equal((await api(confirming, 'GET', '/auth/v1/oauth/authorizations/unknown', { token: session.access_token })).status, 404)

    const second = await startRequest(app)
    const approved = await api(confirming, 'POST', `/auth/v1/oauth/authorizations/${encodeURIComponent(second.id)}/consent`, { token: session.access_token, body: { action: 'approve' } })
    const code = new URL(approved.body.redirect_url).searchParams.get('code')
    const wrong = await exchange(app, code, base64url(randomBytes(32)))
    assert.equal(wrong.status, 400)
    assert.equal(wrong.body.error, 'invalid_grant')

    // Someone else's request is not found for another user.
    const third = await startRequest(app)
    const owner = `/auth/v1/oauth/authorizations/${encodeURIComponent(third.id)}`
    assert.equal((await api(confirming, 'GET', owner, { token: session.access_token })).status, 200)
    const { session: other } = await signedIn(confirming, await confirmedUser(confirming, 'intruder'))
    assert.equal((await api(confirming, 'GET', owner, { token: other.access_token })).status, 404)
  })

  test('an unknown client or an unregistered redirect is answered here, not sent on', async () => {
    const app = await registerApp()
    const query = new URLSearchParams({ response_type: 'code', client_id: app.client_id, redirect_uri: 'https://evil.example/cb', code_challenge: 'x'.repeat(43) })
    const res = await browse(`${confirming.url}/auth/v1/oauth/authorize?${query}`)
    assert.equal(res.status, 400)
    assert.equal(res.headers.get('location'), null)
    const unknown = await browse(`${confirming.url}/auth/v1/oauth/authorize?client_id=${randomBytes(4).toString('hex')}`)
    assert.equal(unknown.status, 400)
  })
})

describe('password recovery', () => {
  test('the mailed code opens a recovery session in which the password is set anew', async () => {
    const email = await confirmedUser(confirming, 'recover')
    const sb = client(confirming)
    const events = []
    sb.auth.onAuthStateChange((event) => events.push(event))
    const asked = await sb.auth.resetPasswordForEmail(email, { redirectTo: `${SITE}/reset-password` })
    assert.equal(asked.error, null)
    const mail = await mailTo(confirming, email)
    assert.equal(mail.subject, 'Reset your Reelmark password')
    const verified = await sb.auth.verifyOtp({ type: 'recovery', email, token: mail.code })
    assert.equal(verified.error, null)
    assert.ok(events.includes('PASSWORD_RECOVERY'))
    assert.equal((await sb.auth.updateUser({ password: 'Fresh-Pass3' })).error, null)
    assert.equal((await sb.auth.signOut({ scope: 'global' })).error, null)
    assert.equal((await client(confirming).auth.signInWithPassword({ email, password: 'Fresh-Pass3' })).error, null)
    assert.equal((await client(confirming).auth.signInWithPassword({ email, password: PASSWORD })).error.code, 'invalid_credentials')
  })

  test('the mailed link leads to the reset page with a code the client marks as a recovery', async () => {
    const email = await confirmedUser(confirming, 'recover-link')
    const sb = client(confirming)
    const events = []
    sb.auth.onAuthStateChange((event) => events.push(event))
    await sb.auth.resetPasswordForEmail(email, { redirectTo: `${SITE}/reset-password` })
    const mail = await mailTo(confirming, email)
    const opened = await browse(mail.link)
    const landing = new URL(opened.headers.get('location'))
    assert.equal(landing.pathname, '/reset-password')
    const exchanged = await sb.auth.exchangeCodeForSession(landing.searchParams.get('code'))
    assert.equal(exchanged.error, null)
    assert.equal(exchanged.data.redirectType, 'recovery')
    assert.ok(events.includes('PASSWORD_RECOVERY'))
  })

  test('an unknown address gets the same answer and no mail', async () => {
    const nobody = newEmail('nobody')
    assert.equal((await client(confirming).auth.resetPasswordForEmail(nobody)).error, null)
    await assert.rejects(mailTo(confirming, nobody))
  })

  test('a redirect outside the allowed addresses falls back to the site', async () => {
    const email = await confirmedUser(confirming, 'recover-evil')
    await client(confirming, { flowType: 'implicit' }).auth.resetPasswordForEmail(email, { redirectTo: 'https://evil.example/steal' })
    const mail = await mailTo(confirming, email)
    const opened = await browse(mail.link)
    assert.equal(new URL(opened.headers.get('location')).origin, SITE)
  })
})

describe('user administration', () => {
  test('the service key lists, creates, reads, updates and deletes users', async () => {
    const admin = client(confirming, { key: confirming.serviceKey }).auth.admin
    const email = newEmail('admin')
    const created = await admin.createUser({ email, password: PASSWORD, email_confirm: true, user_metadata: { display_name: 'Adm' } })
    assert.equal(created.error, null)
    const id = created.data.user.id
    assert.ok(created.data.user.email_confirmed_at)

    const listed = await admin.listUsers({ page: 1, perPage: 1000 })
    assert.equal(listed.error, null)
    assert.ok(listed.data.users.some((u) => u.id === id))
    assert.ok(listed.data.total >= 1)

    assert.equal((await admin.getUserById(id)).data.user.email, email)
    const updated = await admin.updateUserById(id, { user_metadata: { display_name: 'Changed' }, app_metadata: { plan: 'pro' } })
    assert.equal(updated.error, null)
    assert.equal(updated.data.user.user_metadata.display_name, 'Changed')
    assert.equal(updated.data.user.app_metadata.plan, 'pro')
    assert.equal(updated.data.user.app_metadata.provider, 'email')

    assert.equal((await admin.deleteUser(id)).error, null)
    const gone = await admin.getUserById(id)
    assert.equal(gone.error.status, 404)
    assert.equal((await client(confirming).auth.signInWithPassword({ email, password: PASSWORD })).error.code, 'invalid_credentials')
  })

  test('a banned account cannot sign in until the ban is lifted', async () => {
    const admin = client(confirming, { key: confirming.serviceKey }).auth.admin
    const email = await confirmedUser(confirming, 'banned')
    const { session } = await signedIn(confirming, email)
    const id = session.user.id
    const banned = await admin.updateUserById(id, { ban_duration: '24h' })
    assert.equal(banned.error, null)
    assert.ok(new Date(banned.data.user.banned_until) > new Date())
    const refused = await client(confirming).auth.signInWithPassword({ email, password: PASSWORD })
    assert.equal(refused.error.code, 'user_banned')
    assert.equal((await refresh(confirming, session.refresh_token)).body.code, 'user_banned')
    assert.equal((await admin.updateUserById(id, { ban_duration: 'soon' })).error.status, 400)
    assert.equal((await admin.updateUserById(id, { ban_duration: 'none' })).error, null)
    assert.equal((await client(confirming).auth.signInWithPassword({ email, password: PASSWORD })).error, null)
  })

  test('the anon key and a user token are refused', async () => {
    const anon = await client(confirming).auth.admin.listUsers()
    assert.equal(anon.error.status, 403)
    assert.equal(anon.error.code, 'not_admin')
    const { session } = await signedIn(confirming, await confirmedUser(confirming, 'not-admin'))
    const asUser = await api(confirming, 'POST', '/auth/v1/admin/users', { token: session.access_token, body: { email: newEmail('x') } })
    assert.equal(asUser.status, 403)
  })
})

describe('bad input', () => {
  test('malformed bodies and wrong types get clear 400s and change nothing', async () => {
    const cases = [
      ['POST', '/auth/v1/signup', '{"email": ', 'bad_json'],
      ['POST', '/auth/v1/signup', '[1, 2]', 'bad_json'],
      ['POST', '/auth/v1/signup', JSON.stringify({ email: 42, password: PASSWORD }), 'validation_failed'],
      ['POST', '/auth/v1/signup', JSON.stringify({ email: 'not-an-address', password: PASSWORD }), 'validation_failed'],
      ['POST', '/auth/v1/signup', JSON.stringify({ email: newEmail('data'), password: PASSWORD, data: 'x' }), 'validation_failed'],
      ['POST', '/auth/v1/token?grant_type=password', '{"email": ["a"]}', 'validation_failed'],
      ['POST', '/auth/v1/token?grant_type=magic', '{}', 'validation_failed'],
      ['POST', '/auth/v1/token?grant_type=pkce', '{"auth_code": "x"}', 'validation_failed'],
      ['POST', '/auth/v1/verify', JSON.stringify({ type: 'signup', email: 'a@b.co' }), 'validation_failed'],
      ['POST', '/auth/v1/verify', JSON.stringify({ type: 'teleport', token_hash: 'x' }), 'validation_failed'],
    ]
    for (const [method, path, raw, code] of cases) {
      const res = await api(confirming, method, path, { raw })
      assert.equal(res.status, 400, `${path} ${raw}`)
      assert.equal(res.body.code, code, `${path} ${raw}`)
      assert.equal(typeof res.body.msg, 'string')
    }
    // The refused sign-up with bad metadata left no account behind.
    const admin = client(confirming, { key: confirming.serviceKey }).auth.admin
    const { data } = await admin.listUsers({ perPage: 1000 })
    assert.ok(!data.users.some((u) => u.email.startsWith('data-')))
  })

  test('settings name the enabled providers', async () => {
    const res = await api(confirming, 'GET', '/auth/v1/settings')
    assert.equal(res.status, 200)
    assert.equal(res.body.external.email, true)
    assert.equal(res.body.external.fake, true)
    assert.equal(res.body.mailer_autoconfirm, false)
  })
})
