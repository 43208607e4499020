-- Accounts and their credentials, kept by the backend's auth service. Where the auth schema
-- is already kept by another server (a hosted installation), this file changes nothing: the
-- whole block runs only when auth.users does not exist yet. Nothing here is granted to the
-- API roles; only the server's own role reads these tables.
do $migration$
begin
  if to_regclass('auth.users') is not null then
    return;
  end if;

  -- One account. Column names follow the hosted auth schema so that SQL of the public schema
  -- (triggers on insert, admin functions reading e-mail and sign-in times) applies to both.
  create table auth.users (
    instance_id uuid,
    id uuid primary key default gen_random_uuid(),
    aud varchar(255) not null default 'authenticated',
    role varchar(255) not null default 'authenticated',
    email varchar(255),
    encrypted_password varchar(255),
    email_confirmed_at timestamptz,
    invited_at timestamptz,
    confirmation_sent_at timestamptz,
    recovery_sent_at timestamptz,
    email_change varchar(255),
    email_change_sent_at timestamptz,
    last_sign_in_at timestamptz,
    raw_app_meta_data jsonb not null default '{}'::jsonb,
    raw_user_meta_data jsonb not null default '{}'::jsonb,
    is_super_admin boolean,
    created_at timestamptz not null default now(),
    updated_at timestamptz not null default now(),
    phone text unique,
    phone_confirmed_at timestamptz,
    confirmed_at timestamptz generated always as (least(email_confirmed_at, phone_confirmed_at)) stored,
    banned_until timestamptz,
    is_sso_user boolean not null default false,
    deleted_at timestamptz,
    is_anonymous boolean not null default false
  );
  comment on table auth.users is 'One account: its e-mail, password hash, confirmation state and metadata.';
  -- Addresses are unique regardless of case.
  create unique index users_email_key on auth.users (lower(email)) where email is not null;

  -- One way into an account: the e-mail address itself or an outside provider's subject.
  create table auth.identities (
    id uuid primary key default gen_random_uuid(),
    provider_id text not null,
    user_id uuid not null references auth.users (id) on delete cascade,
    identity_data jsonb not null default '{}'::jsonb,
    provider text not null,
    last_sign_in_at timestamptz,
    created_at timestamptz not null default now(),
    updated_at timestamptz not null default now(),
    email text generated always as (lower(identity_data ->> 'email')) stored,
    unique (provider_id, provider)
  );
  comment on table auth.identities is 'One sign-in method of an account: e-mail or an OpenID Connect provider subject.';
  create index identities_user_id_idx on auth.identities (user_id);

  -- One sign-in on one device; its refresh tokens form one family.
  create table auth.sessions (
    id uuid primary key default gen_random_uuid(),
    user_id uuid not null references auth.users (id) on delete cascade,
    created_at timestamptz not null default now(),
    updated_at timestamptz not null default now(),
    refreshed_at timestamptz,
    aal text not null default 'aal1' check (aal in ('aal1', 'aal2', 'aal3')),
    amr jsonb not null default '[]'::jsonb,
    not_after timestamptz,
    user_agent text
  );
  comment on table auth.sessions is 'One sign-in; deleting it ends every refresh token issued for it.';
  create index sessions_user_id_idx on auth.sessions (user_id);

  -- A refresh token, stored only as its SHA-256. Each use revokes it and issues a child.
  create table auth.refresh_tokens (
    id bigserial primary key,
    token_hash text not null unique,
    user_id uuid not null references auth.users (id) on delete cascade,
    session_id uuid not null references auth.sessions (id) on delete cascade,
    parent bigint references auth.refresh_tokens (id) on delete set null,
    revoked boolean not null default false,
    revoked_at timestamptz,
    created_at timestamptz not null default now(),
    updated_at timestamptz not null default now()
  );
  comment on table auth.refresh_tokens is 'A single-use refresh token (its hash); a family shares its session.';
  create index refresh_tokens_session_id_idx on auth.refresh_tokens (session_id);

  -- A PKCE sign-in in progress: the client's code challenge and, once the user is known, the
  -- authorization code (hash) the client exchanges for a session. OAuth round trips also keep
  -- the state sent to the provider and their own verifier and nonce here.
  create table auth.flow_state (
    id uuid primary key default gen_random_uuid(),
    user_id uuid references auth.users (id) on delete cascade,
    code_challenge text,
    code_challenge_method text check (code_challenge_method in ('s256', 'plain')),
    authentication_method text not null,
    provider_type text not null,
    redirect_to text,
    oauth_state_hash text unique,
    provider_code_verifier text,
    provider_nonce text,
    auth_code_hash text unique,
    auth_code_issued_at timestamptz,
    created_at timestamptz not null default now(),
    updated_at timestamptz not null default now()
  );
  comment on table auth.flow_state is 'A PKCE or OAuth sign-in between its start and the code exchange.';

  -- A code sent by e-mail: the six-digit code and the link token, both stored hashed.
  create table auth.one_time_tokens (
    id uuid primary key default gen_random_uuid(),
    user_id uuid not null references auth.users (id) on delete cascade,
    token_type text not null check (token_type in ('confirmation', 'recovery', 'email_change')),
    otp_hash text not null,
    token_hash text not null unique,
    relates_to text not null,
    flow_state_id uuid references auth.flow_state (id) on delete set null,
    redirect_to text,
    failed_attempts integer not null default 0,
    created_at timestamptz not null default now(),
    expires_at timestamptz not null,
    unique (user_id, token_type)
  );
  comment on table auth.one_time_tokens is 'The live e-mail code of one kind for one account; a new one replaces it.';

  -- An outside application registered to ask users for access (this server as an OAuth 2.1
  -- authorization server). A confidential client's secret is kept as its SHA-256.
  create table auth.oauth_clients (
    id uuid primary key default gen_random_uuid(),
    client_secret_hash text,
    client_name text not null,
    client_type text not null check (client_type in ('public', 'confidential')),
    token_endpoint_auth_method text not null
      check (token_endpoint_auth_method in ('none', 'client_secret_basic', 'client_secret_post')),
    client_uri text,
    logo_uri text,
    redirect_uris text[] not null,
    created_at timestamptz not null default now(),
    updated_at timestamptz not null default now()
  );
  comment on table auth.oauth_clients is 'An application that may ask users for access to their account.';

  -- One application's request for a user's access, from /oauth/authorize to the code
  -- exchange. The id in the consent page's address and the code are stored hashed.
  create table auth.oauth_authorizations (
    id uuid primary key default gen_random_uuid(),
    authorization_hash text not null unique,
    client_id uuid not null references auth.oauth_clients (id) on delete cascade,
    user_id uuid references auth.users (id) on delete cascade,
    redirect_uri text not null,
    scope text not null,
    state text,
    code_challenge text not null,
    code_challenge_method text not null check (code_challenge_method in ('s256', 'plain')),
    status text not null default 'pending' check (status in ('pending', 'approved', 'denied')),
    code_hash text unique,
    code_issued_at timestamptz,
    created_at timestamptz not null default now(),
    expires_at timestamptz not null
  );
  comment on table auth.oauth_authorizations is 'An application''s pending or decided request for a user''s access.';

  -- A user's standing approval of an application, so a repeated request needs no new consent.
  create table auth.oauth_consents (
    user_id uuid not null references auth.users (id) on delete cascade,
    client_id uuid not null references auth.oauth_clients (id) on delete cascade,
    scope text not null,
    granted_at timestamptz not null default now(),
    primary key (user_id, client_id)
  );
  comment on table auth.oauth_consents is 'A user''s approval of one application.';

  revoke all on auth.users, auth.identities, auth.sessions, auth.refresh_tokens, auth.flow_state,
    auth.one_time_tokens, auth.oauth_clients, auth.oauth_authorizations, auth.oauth_consents
    from public;
  revoke all on sequence auth.refresh_tokens_id_seq from public;
end
$migration$;
