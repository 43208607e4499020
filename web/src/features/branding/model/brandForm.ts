// The branding form's values: what it starts from and what saving sends.
import { colorError } from "./brandColor";
import { DEFAULT_BRAND_COLOR, type BrandFields, type UserBrand } from "./brand";

export interface BrandFormValues {
  name: string;
  logoUrl: string | null;
  primaryColor: string;
  secondaryColor: string;
  fontFamily: string;
}

export function formValuesOf(brand: UserBrand | null): BrandFormValues {
  return {
    name: brand?.name ?? "",
    logoUrl: brand?.logo_url ?? null,
    primaryColor: brand?.primary_color || DEFAULT_BRAND_COLOR,
    secondaryColor: brand?.secondary_color ?? "",
    fontFamily: brand?.font_family ?? "",
  };
}

/** Whether Save may be pressed: a name and colours in the stored form. */
export function canSaveBrand(values: BrandFormValues): boolean {
  return values.name.trim() !== "" && colorError(values.primaryColor, false) === null && colorError(values.secondaryColor, true) === null;
}

/** The columns saving writes; an empty secondary colour or font is stored as null. */
export function brandFieldsOf(values: BrandFormValues): BrandFields {
  return {
    name: values.name.trim(),
    primary_color: values.primaryColor,
    secondary_color: values.secondaryColor || null,
    font_family: values.fontFamily || null,
    logo_url: values.logoUrl,
  };
}
