// Opens the page a deep link names; reports whether it named one.
import { linkForLog, liveFeedPathOf } from "./deepLinkUrls";

export type Navigate = (to: string, options: { replace: boolean }) => unknown;

export function routeDeepLink(url: string, navigate: Navigate): boolean {
  const path = liveFeedPathOf(url);
  if (path === null) {
    console.info(`[DeepLink] received url: ${linkForLog(url)} — no matching route, handing to auth handler`);
    return false;
  }
  navigate(path, { replace: true });
  console.info(`[DeepLink] received url: ${linkForLog(url)} — navigating to: ${path}`);
  return true;
}
