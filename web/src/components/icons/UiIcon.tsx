// The classic component layer's icon: a product glyph by component name, else an icon of the
// set by display-style name, else a marked placeholder so a missing icon is visible.
import type { ComponentPropsWithRef } from "react";

import { lazyIcon } from "@/lib/icons/dynamicIcons";
import { ownEntry } from "@/lib/icons/iconNames";
import { STATIC_ICONS } from "@/lib/icons/staticIcons";
import { UTILITY_ICONS } from "./UtilityIcons";

export type UiIconProps = Omit<ComponentPropsWithRef<"svg">, "name"> & {
  name: string;
  size?: number;
  strokeWidth?: number;
};

export function UiIcon({ name, size = 16, className = "", strokeWidth = 1.75, ...rest }: UiIconProps) {
  const Product = ownEntry(UTILITY_ICONS, name);
  if (Product) return <Product width={size} height={size} className={className} {...rest} />;
  const Glyph = ownEntry(STATIC_ICONS, name) ?? lazyIcon(name);
  if (Glyph) return <Glyph size={size} strokeWidth={strokeWidth} className={className} {...rest} />;
  return <MissingIconGlyph size={size} className={className} {...rest} />;
}

function MissingIconGlyph({ size, ...rest }: Omit<UiIconProps, "name" | "strokeWidth">) {
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      {...rest}
    >
      <rect x="3" y="3" width="18" height="18" rx="4" fill="currentColor" fillOpacity={0.1} stroke="none" />
      <path d="m9 9 6 6" />
      <path d="m15 9-6 6" />
    </svg>
  );
}
