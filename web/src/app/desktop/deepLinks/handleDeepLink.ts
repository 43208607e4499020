// One deep link: a page it names opens; otherwise it may complete a sign-in.
import { handleAuthCallbackUrl } from "./handleAuthCallbackUrl";
import { routeDeepLink, type Navigate } from "./routeDeepLink";

export async function handleDeepLink(url: string, navigate: Navigate): Promise<void> {
  if (routeDeepLink(url, navigate)) return;
  await handleAuthCallbackUrl(url, navigate);
}
