// The operating system the desktop shell runs on, as a class on the document element that the
// stylesheet and the window chrome key on. Outside the shell the platform is "web".
import { useEffect, useMemo } from "react";

import { isDesktop } from "@/lib/host/host";

export type Platform = "mac" | "windows" | "linux" | "web";

const PLATFORM_CLASSES = ["platform-mac", "platform-windows", "platform-linux", "platform-web"] as const;

export function platformOfUserAgent(userAgent: string): Platform {
  if (/mac|iphone|ipad|ipod/i.test(userAgent)) return "mac";
  if (userAgent.includes("Windows")) return "windows";
  if (userAgent.includes("Linux") && !userAgent.includes("Android")) return "linux";
  return "web";
}

export function detectPlatform(): Platform {
  if (!isDesktop() || typeof navigator === "undefined") return "web";
  return platformOfUserAgent(navigator.userAgent);
}

export function usePlatform(): Platform {
  return useMemo(detectPlatform, []);
}

export function usePlatformClass(): void {
  useEffect(() => {
    const root = document.documentElement;
    root.classList.remove(...PLATFORM_CLASSES);
    root.classList.add(`platform-${detectPlatform()}`);
  }, []);
}
