// Icons by display-style name for data that stores them (call-sheet and schedule blocks): the
// static set first, the rest of the icon set loaded on first use.
import type { LucideProps } from "lucide-react";
import Square from "lucide-react/icons/square";
import { lazy, Suspense, type ComponentType } from "react";

import { ICON_MODULES, ICON_NAMES, type IconModule } from "./iconModules";
import { displayNameOf, ownEntry } from "./iconNames";
import { STATIC_ICONS } from "./staticIcons";

export type DynamicIcon = ComponentType<LucideProps>;

let keysByDisplayName: Map<string, string> | null = null;

function keyOf(displayName: string): string | undefined {
  if (!keysByDisplayName) {
    keysByDisplayName = new Map();
    for (const key of ICON_NAMES) {
      const display = displayNameOf(key);
      if (!keysByDisplayName.has(display)) keysByDisplayName.set(display, key);
    }
  }
  return keysByDisplayName.get(displayName);
}

const lazyIcons = new Map<string, DynamicIcon>();

function loadOrSquare(key: string): Promise<IconModule> {
  const load = ownEntry(ICON_MODULES, key) ?? (() => Promise.resolve({ default: Square }));
  return load().catch((error: unknown) => {
    console.error(`[icons] The icon module "${key}" failed to load`, error);
    return { default: Square };
  });
}

/** A lazily loading icon for a display name (drawing nothing while it loads), or null when the set has no such icon. */
export function lazyIcon(displayName: string): DynamicIcon | null {
  const cached = lazyIcons.get(displayName);
  if (cached) return cached;
  const key = keyOf(displayName);
  if (!key) return null;
  const Loaded = lazy(() => loadOrSquare(key));
  function LazyIcon(props: LucideProps) {
    return (
      <Suspense fallback={null}>
        <Loaded {...props} />
      </Suspense>
    );
  }
  LazyIcon.displayName = displayName;
  lazyIcons.set(displayName, LazyIcon);
  return LazyIcon;
}

/** Never nothing: the static icon, else the lazily loaded one, else the square. */
export function getIconComponent(displayName: string): DynamicIcon {
  return ownEntry(STATIC_ICONS, displayName) ?? lazyIcon(displayName) ?? Square;
}

export function listIconNames(): string[] {
  return ICON_NAMES.map(displayNameOf);
}
