// Query keys the erasure reads and refreshes.
export const erasureKeys = {
  obligations: ["admin_erasure_obligations"] as const,
  userDetail: (userId: string) => ["admin_user_detail", userId] as const,
};
