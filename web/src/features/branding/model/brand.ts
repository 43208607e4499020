// A brand kit as stored (`user_brands`) and the fixed lists the branding page offers.
export const DEFAULT_BRAND_COLOR = "#4A90A4";
export const BRAND_NAME_MAX = 80;

// In menu order; each is a family the web-font service serves in weights 400 to 700.
export const BRAND_FONTS = [
  "Inter",
  "Roboto",
  "Open Sans",
  "Montserrat",
  "Lato",
  "Poppins",
  "Raleway",
  "Oswald",
  "Playfair Display",
  "Merriweather",
  "Source Sans 3",
  "Nunito",
  "Work Sans",
  "DM Sans",
  "Outfit",
  "Space Grotesk",
  "Barlow",
  "Manrope",
  "Sora",
  "Instrument Sans",
] as const;

export interface UserBrand {
  id: string;
  user_id: string;
  workspace_id: string | null;
  name: string;
  logo_url: string | null;
  primary_color: string;
  secondary_color: string | null;
  font_family: string | null;
  created_at: string;
  updated_at: string;
}

export type BrandFields = Pick<UserBrand, "name" | "logo_url" | "primary_color" | "secondary_color" | "font_family">;
