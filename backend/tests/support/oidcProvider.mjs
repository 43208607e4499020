// A small OpenID Connect provider on a loopback port, standing in for Google and Apple in the
// backend's and the browser's tests: discovery, an authorization endpoint that answers at once (with
// a code, or with the error the test asked for), a token endpoint that checks the client and the
// PKCE verifier and hands out an ID token signed with a key made at start, userinfo, and the key
// set. A test can have the next ID token forged, and can rotate the signing key.
import { createHash, randomBytes } from 'node:crypto';
import { createServer } from 'node:http';

import { exportJWK, generateKeyPair, SignJWT } from 'jose';

const CODE_LIFETIME_MS = 60_000;

const base64url = (bytes) => Buffer.from(bytes).toString('base64url');

function sendJson(response, status, body) {
  response.writeHead(status, { 'content-type': 'application/json', 'cache-control': 'no-store' });
  response.end(JSON.stringify(body));
}

function redirect(response, location) {
  response.writeHead(302, { location });
  response.end();
}

async function readForm(request) {
  let text = '';
  for await (const chunk of request) text += chunk;
  return new URLSearchParams(text);
}

// An RS256 key pair and its published form under the key id.
async function signingKey(kid) {
  const { publicKey, privateKey } = await generateKeyPair('RS256');
  return { kid, privateKey, jwk: { ...(await exportJWK(publicKey)), kid, alg: 'RS256', use: 'sig' } };
}

/**
 * Starts the provider. options: clientId, clientSecret, user (the claims of whoever signs in:
 * sub, email, email_verified, name). Resolves with { issuer, clientId, clientSecret, user,
 * refuseNext(error, description), forgeNextIdToken(forge), rotateKey(), sign(claims, options),
 * lastIdToken, requests, close() }; `requests` lists the paths asked for, in order.
 */
export async function startOidcProvider({ clientId = 'reelmark-test', clientSecret = 'reelmark-test-secret', user } = {}) {
  let key = await signingKey('test-key-1');
  let keyCount = 1;
  let forgery = null;
  const codes = new Map();
  const accessTokens = new Map();
  let refusal = null;
  let issuer = '';

  const provider = {
    clientId,
    clientSecret,
    user: user ?? { sub: 'oidc-user-1', email: 'oidc-user@reelmark.test', email_verified: true, name: 'Oidc Tester' },
    requests: [],
    // The next authorization is answered with this error instead of a code.
    refuseNext(error, description) {
      refusal = { error, description };
    },
    // The next token exchange answers with the ID token forge(claims) resolves to; claims are the
    // ones the provider would have signed.
    forgeNextIdToken(forge) {
      forgery = forge;
    },
    // Signs with a new key under a new key id and publishes only that one.
    async rotateKey() {
      keyCount += 1;
      key = await signingKey(`test-key-${keyCount}`);
    },
    // A JWT of these claims, signed with the provider's key and header unless options give others
    // (privateKey, header).
    sign(claims, { privateKey = key.privateKey, header = { alg: 'RS256', kid: key.kid } } = {}) {
      return new SignJWT(claims).setProtectedHeader(header).sign(privateKey);
    },
    lastIdToken: null,
  };

  function discovery() {
    return {
      issuer,
      authorization_endpoint: `${issuer}/authorize`,
      token_endpoint: `${issuer}/token`,
      userinfo_endpoint: `${issuer}/userinfo`,
      jwks_uri: `${issuer}/jwks`,
      response_types_supported: ['code'],
      subject_types_supported: ['public'],
      id_token_signing_alg_values_supported: ['RS256'],
      code_challenge_methods_supported: ['S256'],
      token_endpoint_auth_methods_supported: ['client_secret_post'],
      scopes_supported: ['openid', 'email', 'profile'],
    };
  }

  function authorize(url, response) {
    const query = url.searchParams;
    // Errors about the client itself are shown here, never sent to an unchecked address.
    if (query.get('client_id') !== clientId || !query.get('redirect_uri')) {
      return sendJson(response, 400, { error: 'invalid_client' });
    }
    const back = new URL(query.get('redirect_uri'));
    if (query.get('state')) back.searchParams.set('state', query.get('state'));
    if (refusal) {
      back.searchParams.set('error', refusal.error);
      back.searchParams.set('error_description', refusal.description);
      refusal = null;
      return redirect(response, back.toString());
    }
    if (query.get('response_type') !== 'code' || query.get('code_challenge_method') !== 'S256' || !query.get('code_challenge')) {
      back.searchParams.set('error', 'invalid_request');
      back.searchParams.set('error_description', 'code flow with an S256 challenge required');
      return redirect(response, back.toString());
    }
    const code = base64url(randomBytes(24));
    codes.set(code, {
      redirectUri: query.get('redirect_uri'),
      challenge: query.get('code_challenge'),
      nonce: query.get('nonce'),
      user: { ...provider.user },
      expires: Date.now() + CODE_LIFETIME_MS,
    });
    back.searchParams.set('code', code);
    return redirect(response, back.toString());
  }

  async function token(request, response) {
    const form = await readForm(request);
    if (form.get('client_id') !== clientId || form.get('client_secret') !== clientSecret) {
      return sendJson(response, 401, { error: 'invalid_client' });
    }
    if (form.get('grant_type') !== 'authorization_code') return sendJson(response, 400, { error: 'unsupported_grant_type' });
    const grant = codes.get(form.get('code') ?? '');
    // A code is spent by its first exchange, whatever the outcome.
    codes.delete(form.get('code') ?? '');
    if (!grant || grant.expires < Date.now() || grant.redirectUri !== form.get('redirect_uri')) {
      return sendJson(response, 400, { error: 'invalid_grant' });
    }
    const proof = base64url(
      createHash('sha256')
        .update(form.get('code_verifier') ?? '')
        .digest(),
    );
    if (proof !== grant.challenge)
      return sendJson(response, 400, { error: 'invalid_grant', error_description: 'code_verifier does not match' });
    const accessToken = base64url(randomBytes(24));
    accessTokens.set(accessToken, grant.user);
    const now = Math.floor(Date.now() / 1000);
    const claims = {
      iss: issuer,
      sub: grant.user.sub,
      aud: clientId,
      iat: now,
      exp: now + 300,
      email: grant.user.email,
      email_verified: grant.user.email_verified,
      ...(grant.nonce ? { nonce: grant.nonce } : {}),
    };
    const forge = forgery;
    forgery = null;
    const idToken = forge ? await forge(claims) : await provider.sign(claims);
    provider.lastIdToken = idToken;
    return sendJson(response, 200, { access_token: accessToken, token_type: 'Bearer', expires_in: 300, id_token: idToken });
  }

  function userinfo(request, response) {
    const header = request.headers.authorization ?? '';
    const who = header.startsWith('Bearer ') ? accessTokens.get(header.slice(7)) : undefined;
    if (!who) return sendJson(response, 401, { error: 'invalid_token' });
    return sendJson(response, 200, who);
  }

  const server = createServer((request, response) => {
    const url = new URL(request.url, issuer);
    provider.requests.push(url.pathname);
    const route = `${request.method} ${url.pathname}`;
    const answer = {
      'GET /.well-known/openid-configuration': () => sendJson(response, 200, discovery()),
      'GET /jwks': () => sendJson(response, 200, { keys: [key.jwk] }),
      'GET /authorize': () => authorize(url, response),
      'POST /token': () => token(request, response),
      'GET /userinfo': () => userinfo(request, response),
    }[route];
    if (!answer) return sendJson(response, 404, { error: 'not_found' });
    Promise.resolve(answer()).catch((error) => sendJson(response, 500, { error: 'server_error', error_description: String(error) }));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  issuer = `http://127.0.0.1:${server.address().port}`;
  provider.issuer = issuer;
  provider.close = () =>
    new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    });
  return provider;
}

// The backend's provider settings for this provider under the given names.
export function providerSettings(provider, names = ['google', 'apple']) {
  const entry = {
    issuer: provider.issuer,
    authorization_endpoint: `${provider.issuer}/authorize`,
    token_endpoint: `${provider.issuer}/token`,
    userinfo_endpoint: `${provider.issuer}/userinfo`,
    client_id: provider.clientId,
    client_secret: provider.clientSecret,
  };
  return Object.fromEntries(names.map((name) => [name, entry]));
}
