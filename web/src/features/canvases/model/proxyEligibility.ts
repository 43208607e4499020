// Which addresses the page hands to the backend's image proxy: the proxy fetches public http(s)
// addresses only, so non-public hosts, credentials in the address and other schemes are never
// sent to it.
import { assertPublicHttpUrl } from "@/lib/util/publicHttpUrl";

export function mayUseImageProxy(url: string): boolean {
  try {
    const address = assertPublicHttpUrl(url);
    return !address.username && !address.password;
  } catch {
    return false;
  }
}
