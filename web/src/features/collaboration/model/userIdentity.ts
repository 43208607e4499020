// How collaboration features paint and name a person: one colour per user id, the same on every
// client, and one display name rule.
import type { User } from "@supabase/supabase-js";

import { displayNameFromProfile } from "@/features/account/identity/model/names";
import { identityHashIndex } from "@/lib/util/identityHash";

/** Colours of collaboration identities: cursors, comment authors, the top bar's avatar stack. */
export const IDENTITY_COLORS = ["#4A90A4", "#E94740", "#6B8E6B", "#D4A574", "#8B7EC8", "#C97B84", "#5BA4B5", "#A4C639"] as const;

/** Colours of the project presence payload only; a user's presence colour may differ from the identity colour. */
export const PROJECT_PRESENCE_COLORS = [...IDENTITY_COLORS, "#E8B960", "#7B9EAF"] as const;

export type IdentityUser = Pick<User, "id" | "email" | "user_metadata">;

export function identityColorIndex(text: string, paletteSize: number): number {
  return identityHashIndex(text, paletteSize);
}

export function identityColor(userId: string): string {
  return IDENTITY_COLORS[identityColorIndex(userId, IDENTITY_COLORS.length)] ?? IDENTITY_COLORS[0];
}

export function projectPresenceColor(userId: string): string {
  return PROJECT_PRESENCE_COLORS[identityColorIndex(userId, PROJECT_PRESENCE_COLORS.length)] ?? PROJECT_PRESENCE_COLORS[0];
}

/** The part of an e-mail address before its at sign, when there is one. */
export function emailLocalPart(email: string | null | undefined): string | null {
  const local = email?.split("@")[0] ?? "";
  return local === "" ? null : local;
}

export type IdentityProfile = { display_name?: string | null } | null | undefined;

/** The profile's display name rule (the profile's name, else the account's), else the e-mail's local part, else "User". */
export function userDisplayName(user: IdentityUser | null | undefined, profile?: IdentityProfile): string {
  if (!user) return "Anonymous";
  return displayNameFromProfile(profile, user.user_metadata) || (emailLocalPart(user.email) ?? "User");
}

export function getUserIdentity(user: IdentityUser | null | undefined, profile?: IdentityProfile): { name: string; color: string } {
  return { name: userDisplayName(user, profile), color: user?.id ? identityColor(user.id) : IDENTITY_COLORS[0] };
}
