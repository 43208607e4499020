// Completes a sign-in that comes back through the app's URL scheme. Only the PKCE code of a sign-in
// this app started is taken: a link can reach the app from any web page or e-mail, so a session in
// its fragment, or a code nobody here asked for, would sign the app into someone else's account.
import { reportOAuthExchangeFailure } from "@/lib/auth/oauthLanding";
import { supabase } from "@/lib/backend/supabase";
import { isAuthCallbackUrl, linkForLog } from "./deepLinkUrls";
import { hasPendingSignIn } from "./pendingSignIn";
import type { Navigate } from "./routeDeepLink";

function fragmentParams(url: string): URLSearchParams {
  const hash = url.indexOf("#");
  return new URLSearchParams(hash === -1 ? "" : url.slice(hash + 1));
}

// A callback answers a sign-in; one that no sign-in here is waiting for is someone else's.
function awaitedHere(url: string): boolean {
  if (hasPendingSignIn()) return true;
  console.warn(`[DeepLink] auth callback ignored: no sign-in of this app is waiting for ${linkForLog(url)}`);
  return false;
}

export async function handleAuthCallbackUrl(url: string, navigate: Navigate): Promise<void> {
  if (!isAuthCallbackUrl(url)) return;
  const query = new URL(url).searchParams;
  const code = query.get("code");
  if (query.has("error")) {
    if (awaitedHere(url)) reportOAuthExchangeFailure(query.get("error_description") || query.get("error"));
    return;
  }
  if (code) {
    if (!awaitedHere(url)) return;
    const { error } = await supabase.auth.exchangeCodeForSession(code);
    if (error) reportOAuthExchangeFailure(error.message);
    else navigate("/", { replace: true });
    return;
  }
  if (fragmentParams(url).has("access_token")) {
    console.warn(`[DeepLink] auth callback refused: ${linkForLog(url)} carries session tokens, not a sign-in code`);
  }
}
