// Starting a sign-in with Google or Apple. On the web the page leaves for the provider and comes
// back to the return address; in the desktop shell and the native host the provider's page opens
// in the system browser and the session comes back through the app's URL scheme.
import { desktopBridge } from "@/lib/desktop/desktopBridge";
import { rememberOAuthReturn } from "@/lib/auth/authStorage";
import type { OAuthProvider } from "@/lib/auth/authModel";
import { SHELL_OPEN_COMMAND } from "@/lib/desktop/externalLinks";
import { AUTH_REDIRECT_URL, getAuthRedirectUrl, isDesktop, isNativeHosted, nativeShellHandler } from "@/lib/host/host";
import { supabase } from "@/lib/backend/supabase";

export type ProviderSignInOptions = { webRedirectTo?: string };

const PROVIDER_NAMES: Record<OAuthProvider, string> = { google: "Google", apple: "Apple" };

// The provider's sign-in address for the app's URL scheme, without leaving the page.
async function schemeSignInAddress(provider: OAuthProvider): Promise<{ url: string | null; error: string | null }> {
  const { data, error } = await supabase.auth.signInWithOAuth({
    provider,
    options: { redirectTo: AUTH_REDIRECT_URL, skipBrowserRedirect: true },
  });
  if (error) return { url: null, error: error.message };
  return { url: data.url ?? null, error: null };
}

async function start(provider: OAuthProvider, options: ProviderSignInOptions): Promise<string | null> {
  const name = PROVIDER_NAMES[provider];
  if (isNativeHosted()) {
    const { url, error } = await schemeSignInAddress(provider);
    if (error !== null) return error;
    const handler = nativeShellHandler();
    if (url === null || handler === null) return `Could not open the system browser for ${name} sign-in.`;
    handler.postMessage({ type: "oauth", url });
    return null;
  }
  const bridge = isDesktop() ? desktopBridge() : null;
  if (bridge !== null) {
    const { url, error } = await schemeSignInAddress(provider);
    if (error !== null) return error;
    if (url !== null) await bridge.invoke(SHELL_OPEN_COMMAND, { path: url });
    return null;
  }
  const returnTo = options.webRedirectTo ?? getAuthRedirectUrl();
  rememberOAuthReturn(returnTo, provider);
  const { error } = await supabase.auth.signInWithOAuth({ provider, options: { redirectTo: returnTo } });
  return error ? error.message : null;
}

// Null once the flow is under way; otherwise the text to show. Never throws.
async function signInWith(provider: OAuthProvider, options: ProviderSignInOptions = {}): Promise<string | null> {
  try {
    return await start(provider, options);
  } catch (error: unknown) {
    return error instanceof Error && error.message !== "" ? error.message : `${PROVIDER_NAMES[provider]} sign-in failed`;
  }
}

export function signInWithGoogle(options?: ProviderSignInOptions): Promise<string | null> {
  return signInWith("google", options);
}

export function signInWithApple(options?: ProviderSignInOptions): Promise<string | null> {
  return signInWith("apple", options);
}

// What the sign-in and sign-up forms do when a provider is picked: clear the error line, start
// the sign-in, and put a returned text into the error line. The form stays where it is; the
// session, when it arrives, moves it on.
export function pickProvider(
  provider: OAuthProvider,
  options: ProviderSignInOptions,
  form: { clearError: () => void; showError: (text: string) => void },
): void {
  form.clearError();
  void signInWith(provider, options).then((text) => {
    if (text !== null) form.showError(text);
  });
}
