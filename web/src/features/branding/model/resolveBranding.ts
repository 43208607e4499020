// Whether a project's brand applies, and the brand a project's exports and pages get. Custom
// branding does not apply to projects of the user's personal workspace: there the brand keeps
// its name and loses its logo, colour and font.
import type { UserBrand } from "./brand";

export interface ProjectBrand extends Omit<UserBrand, "primary_color"> {
  primary_color: string | null;
  is_branding_active: boolean;
}

export function isBrandingActive({ isPersonalWorkspace }: { isPersonalWorkspace: boolean }): boolean {
  return !isPersonalWorkspace;
}

/** The brand as a project carries it; the workspace test looks at the project's workspace. */
export function resolveProjectBrand(brand: UserBrand, projectWorkspaceId: string | null, personalWorkspaceId: string): ProjectBrand {
  if (isBrandingActive({ isPersonalWorkspace: projectWorkspaceId === personalWorkspaceId })) {
    return { ...brand, is_branding_active: true };
  }
  return { ...brand, logo_url: null, primary_color: null, font_family: null, is_branding_active: false };
}
