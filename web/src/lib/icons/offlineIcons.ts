// Glyphs of what the page shows while offline (the offline banner and notices). They are built
// into the page: an icon fetched on first use cannot arrive without a network.
import type { LucideIcon } from "lucide-react";
import WifiOff from "lucide-react/icons/wifi-off";

export const OFFLINE_ICONS: Readonly<Record<string, LucideIcon>> = {
  "wifi-off": WifiOff,
};
