// Whether the keyboard's command key is Cmd (Apple systems) rather than Ctrl; decided once.

export function isAppleUserAgentString(userAgent: string): boolean {
  return userAgent.includes("Mac") || userAgent.includes("iPhone") || userAgent.includes("iPad");
}

export const isAppleUserAgent: boolean = typeof navigator !== "undefined" && isAppleUserAgentString(navigator.userAgent ?? "");
