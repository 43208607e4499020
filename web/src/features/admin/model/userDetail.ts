// The answer of get_user_detail.
export interface UserDetailAnswer {
  id: string;
  email: string | null;
  created_at?: string | null;
  last_sign_in_at?: string | null;
  profile: {
    display_name: string | null;
    username: string | null;
    avatar_url: string | null;
    is_test_account: boolean;
    excluded_from_metrics: boolean;
    last_seen_at?: string | null;
  };
}
