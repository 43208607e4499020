// The users list: the answer of list_users and how the page filters, labels and sums it.

export type Exclusion = "all" | "real" | "excluded";

export interface AdminUser {
  id: string;
  display_name: string | null;
  email: string | null;
  username: string | null;
  avatar_url: string | null;
  last_sign_in_at?: string | null;
  last_seen_at?: string | null;
  excluded_from_metrics: boolean;
  is_test_account: boolean;
  usage?: { projects_count?: number; collaborators_count?: number; pdf_exports_count?: number };
}

export interface UsersStats {
  total_users: number;
  counted_users: number;
  excluded_users: number;
}

export interface ListUsersAnswer {
  users: AdminUser[];
  stats?: UsersStats;
  page: number;
  total_pages: number;
  total: number;
  applied?: { scope?: string };
}

export const USERS_PER_PAGE = 20;

/** An account is left out of the metrics when it is marked excluded or is a test account. */
export const isExcluded = (user: Pick<AdminUser, "excluded_from_metrics" | "is_test_account">) =>
  user.excluded_from_metrics || user.is_test_account;

export const hasPopulationScope = (answer: ListUsersAnswer | undefined) => answer?.applied?.scope === "population";

/**
 * The accounts to show. With the population scope the server already filtered and searched
 * every account; otherwise the page filters what it got: the typed text (from two characters)
 * against name, e-mail and username, then the exclusion filter.
 */
export function visibleUsers(answer: ListUsersAnswer | undefined, typed: string, exclusion: Exclusion): AdminUser[] {
  const users = answer?.users ?? [];
  if (hasPopulationScope(answer)) return users;
  const text = typed.trim().toLowerCase();
  const searched =
    text.length < 2
      ? users
      : users.filter((user) => [user.display_name, user.email, user.username].some((field) => (field ?? "").toLowerCase().includes(text)));
  if (exclusion === "all") return searched;
  return searched.filter((user) => isExcluded(user) === (exclusion === "excluded"));
}

/** The filter switch's labels, with a count where one is known. */
export function filterLabels(answer: ListUsersAnswer | undefined): Record<Exclusion, string> {
  if (hasPopulationScope(answer) && answer?.stats) {
    return {
      all: `All (${answer.stats.total_users})`,
      real: `Real users (${answer.stats.counted_users})`,
      excluded: `Excluded (${answer.stats.excluded_users})`,
    };
  }
  const excludedHere = (answer?.users ?? []).filter(isExcluded).length;
  return { all: "All", real: "Real users", excluded: excludedHere > 0 ? `Excluded (${excludedHere})` : "Excluded" };
}

/** The metrics button's label: what pressing it does. */
export function metricsButtonLabel(user: Pick<AdminUser, "excluded_from_metrics" | "is_test_account">): string {
  if (!user.excluded_from_metrics) return "Exclude";
  return user.is_test_account ? "Clear" : "Count";
}

/** The toast after the metrics switch was set to `excluded`. */
export function metricsToastText(excluded: boolean, isTestAccount: boolean): string {
  if (excluded) return "Excluded from metrics";
  return isTestAccount ? "Metrics exclusion cleared, still excluded as a test account" : "Counted in metrics";
}

/** The line under the search box that says what the numbers and the pager cover. */
export function summaryText(answer: ListUsersAnswer, shown: number, filtering: boolean, requestedPage: number): string {
  if (hasPopulationScope(answer)) {
    return (
      "The filter and the search box run over every account, not just this page, and the pager below is about the result: " +
      `showing ${shown} of ${answer.total} ${filtering ? "matching accounts" : "accounts"} on page ${answer.page} of ${answer.total_pages}. ` +
      "The tiles above and the numbers beside the filters are whole-platform totals and do not move when you filter or search."
    );
  }
  return (
    "The counts above are whole-platform totals. The search box, the exclusion filter and the number beside Excluded apply to this page only: " +
    `showing ${shown} of ${answer.users.length} accounts on page ${requestedPage} of ${answer.total_pages}.`
  );
}
