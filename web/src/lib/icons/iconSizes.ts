/** Sizes of `Icon`, in pixels. */
export const ICON_SIZES = { xs: 12, sm: 14, md: 16, lg: 18, xl: 20 } as const;

export type IconSize = keyof typeof ICON_SIZES;
