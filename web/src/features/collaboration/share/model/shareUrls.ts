// The addresses of a document share link: the public one guests open, and the guest pages'.
import { getPublicAppOrigin } from "@/lib/host/host";

export function documentShareUrl(token: string, origin: string = getPublicAppOrigin()): string {
  return `${origin}/share/doc/${token}`;
}

/** The landing page where a guest names themselves and joins. */
export function guestLandingPath(token: string): string {
  return `/share/doc/${token}`;
}
