// Which addresses the page hands to the backend's image proxy: the proxy fetches public http(s)
// addresses only, so loopback, private, link-local and other non-public hosts, credentials in
// the address and other schemes are never sent to it.

function ipv4Parts(host: string): number[] | null {
  const parts = host.split(".");
  if (parts.length !== 4 || !parts.every((part) => /^\d{1,3}$/.test(part))) return null;
  const numbers = parts.map(Number);
  return numbers.every((n) => n <= 255) ? numbers : null;
}

function isPublicIpv4([a, b]: number[]): boolean {
  if (a === 0 || a === 10 || a === 127 || a! >= 224) return false;
  if (a === 100 && b! >= 64 && b! <= 127) return false;
  if (a === 169 && b === 254) return false;
  if (a === 172 && b! >= 16 && b! <= 31) return false;
  if (a === 192 && (b === 168 || b === 0)) return false;
  if (a === 198 && (b === 18 || b === 19)) return false;
  return true;
}

function isPublicIpv6(host: string): boolean {
  const address = host.slice(1, -1).toLowerCase();
  if (address === "::" || address === "::1") return false;
  const mapped = /^::ffff:(\d+\.\d+\.\d+\.\d+)$/.exec(address);
  if (mapped) {
    const parts = ipv4Parts(mapped[1]!);
    return !!parts && isPublicIpv4(parts);
  }
  if (address.startsWith("::ffff:")) return false;
  return !/^(?:f[c-f]|ff|2001:db8)/.test(address);
}

export function mayUseImageProxy(url: string): boolean {
  let address: URL;
  try {
    address = new URL(url);
  } catch {
    return false;
  }
  if (address.protocol !== "http:" && address.protocol !== "https:") return false;
  if (address.username || address.password) return false;
  const host = address.hostname.toLowerCase();
  if (
    !host ||
    host === "localhost" ||
    host.endsWith(".localhost") ||
    host.endsWith(".local") ||
    (!host.includes(".") && !host.startsWith("["))
  )
    return false;
  if (host.startsWith("[")) return isPublicIpv6(host);
  const ipv4 = ipv4Parts(host);
  return ipv4 ? isPublicIpv4(ipv4) : true;
}
