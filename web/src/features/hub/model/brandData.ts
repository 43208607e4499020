// A project's brand as it travels with an export. The PDF service applies logo, colour and font
// only when custom_branding is true.
export interface BrandData {
  logo_url: string | null;
  primary_color: string | null;
  font_family: string | null;
  name: string | null;
  custom_branding: boolean;
}

export interface BrandRow {
  logo_url?: string | null;
  primary_color?: string | null;
  font_family?: string | null;
  name?: string | null;
  is_branding_active?: boolean;
}

export function toBrandData(brand: BrandRow | null | undefined): BrandData | undefined {
  if (!brand) return undefined;
  return {
    logo_url: brand.logo_url ?? null,
    primary_color: brand.primary_color ?? null,
    font_family: brand.font_family ?? null,
    name: brand.name ?? null,
    custom_branding: brand.is_branding_active === true,
  };
}
