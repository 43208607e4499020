// One account's row in `profiles`: how the user appears to others, plus per-user flags.
export type Profile = {
  id: string;
  display_name: string | null;
  username: string | null;
  avatar_url: string | null;
  role: string | null;
  onboarding_step: number | null;
  onboarding_completed: boolean | null;
  project_preset: unknown;
  help_nudge_state: unknown;
  is_test_account: boolean;
  excluded_from_metrics: boolean;
  default_overview_layout_kind: string | null;
  default_overview_layout_builtin_id: string | null;
  default_overview_layout_template_id: string | null;
  mobile_web_notice_dismissed_at: string | null;
};

export type ProfileIdentity = Pick<Profile, "username" | "display_name" | "avatar_url">;

export const profileKey = (userId: string | undefined) => ["profile", userId] as const;
export const profileIdentityKey = (userId: string | undefined) => ["profile", userId, "identity"] as const;
