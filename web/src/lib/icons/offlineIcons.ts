// Glyphs of what the page shows while offline (the offline banner and notices). They are built
// into the page: an icon fetched on first use cannot arrive without a network.
import { WifiOff, type LucideIcon } from "lucide-react";

export const OFFLINE_ICONS: Readonly<Record<string, LucideIcon>> = {
  "wifi-off": WifiOff,
};
