// Whether an address is http(s) to a public host, judged from the address alone: the page cannot
// resolve names, so this is a first check before an address is listed for an export or handed to
// the backend's image proxy; the services apply their own network rules.
export class SsrfError extends Error {
  override name = "SsrfError";
}

const BLOCKED_SUFFIXES = [".local", ".localhost", ".internal", ".intranet", ".lan", ".home", ".corp", ".localdomain"];

function ipv4Parts(host: string): number[] | null {
  const parts = host.split(".");
  if (parts.length !== 4 || !parts.every((part) => /^\d{1,3}$/.test(part))) return null;
  const numbers = parts.map(Number);
  return numbers.every((n) => n <= 255) ? numbers : null;
}

export function isBlockedIpv4([a, b, c, d]: number[]): boolean {
  return (
    a === 0 ||
    a === 10 ||
    a === 127 ||
    (a === 169 && b === 254) ||
    (a === 172 && b! >= 16 && b! <= 31) ||
    (a === 192 && b === 168) ||
    (a === 192 && b === 0 && (c === 0 || c === 2)) ||
    (a === 198 && (b === 18 || b === 19)) ||
    (a === 198 && b === 51 && c === 100) ||
    (a === 203 && b === 0 && c === 113) ||
    (a === 100 && b! >= 64 && b! <= 127) ||
    a! >= 224 ||
    d === 0 ||
    d === 255
  );
}

function ipv6Groups(host: string): number[] | null {
  let text = host.split("%")[0]!;
  const tail = /(\d+\.\d+\.\d+\.\d+)$/.exec(text);
  if (tail) {
    const v4 = ipv4Parts(tail[1]!);
    if (!v4) return null;
    text = text.slice(0, -tail[1]!.length) + `${((v4[0]! << 8) | v4[1]!).toString(16)}:${((v4[2]! << 8) | v4[3]!).toString(16)}`;
  }
  const halves = text.split("::");
  if (halves.length > 2) return null;
  const parse = (part: string) => (part === "" ? [] : part.split(":"));
  const head = parse(halves[0]!);
  const rest = halves.length === 2 ? parse(halves[1]!) : [];
  if (![...head, ...rest].every((group) => /^[0-9a-f]{1,4}$/i.test(group))) return null;
  const missing = 8 - head.length - rest.length;
  if (halves.length === 2 ? missing < 1 : missing !== 0) return null;
  return [...head, ...Array<string>(Math.max(0, missing)).fill("0"), ...rest].map((group) => parseInt(group, 16));
}

export function isBlockedIpv6(groups: number[]): boolean {
  const v4 = [groups[6]! >> 8, groups[6]! & 255, groups[7]! >> 8, groups[7]! & 255];
  if (groups.slice(0, 7).every((g) => g === 0) && (groups[7] === 0 || groups[7] === 1)) return true;
  if ((groups[0]! & 0xff80) === 0xfe80 || (groups[0]! & 0xfe00) === 0xfc00 || (groups[0]! & 0xff00) === 0xff00) return true;
  if (groups.slice(0, 5).every((g) => g === 0) && (groups[5] === 0xffff || groups[5] === 0)) return isBlockedIpv4(v4);
  if (groups[0] === 0x2001 && groups[1] === 0xdb8) return true;
  if (groups[0] === 0x64 && groups[1] === 0xff9b && groups.slice(2, 6).every((g) => g === 0)) return isBlockedIpv4(v4);
  return false;
}

export function assertPublicHttpUrl(text: string): URL {
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    throw new SsrfError("invalid url");
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") throw new SsrfError("only http and https urls are allowed");
  const host = url.hostname
    .trim()
    .toLowerCase()
    .replace(/^\[|\]$/g, "")
    .replace(/\.$/, "");
  const v4 = ipv4Parts(host);
  const v6 = host.includes(":") ? ipv6Groups(host) : null;
  const blocked =
    host === "" ||
    (v4 !== null && isBlockedIpv4(v4)) ||
    (v6 !== null && isBlockedIpv6(v6)) ||
    host === "localhost" ||
    BLOCKED_SUFFIXES.some((suffix) => host.endsWith(suffix)) ||
    (!host.includes(".") && v6 === null);
  if (blocked) throw new SsrfError("host not allowed");
  return url;
}
