import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import { MarklyProvider } from "@/features/collaboration/assistant/components/MarklyProvider";
import { WizardProvider } from "@/features/projects/wizard/components/WizardProvider";
import { AppRoutes } from "../AppRoutes";
import { RecoveryRedirect } from "../guards/RecoveryRedirect";
import { LAZY_MODULE_WAIT } from "@/test/lazyModuleWait";
import type { AuthState } from "@/test/testAuth";

const auth = vi.hoisted(() => ({ state: "guest" as string }));
const flags = vi.hoisted(() => ({ sandbox: "off" as string }));

vi.mock("@/lib/auth/AuthProvider", async () => {
  const { authSession: session } = await import("@/test/testAuth");
  return { useAuth: () => session(auth.state as AuthState), useAbandonRecovery: () => async () => {} };
});

// The signed-in test user has a name and has finished onboarding.
vi.mock("@/lib/backend/supabase", () => {
  const row = { data: { display_name: "Test User", onboarding_completed: true }, error: null };
  const chain = { select: () => chain, eq: () => chain, maybeSingle: async () => row };
  // The frame listens for row changes; nothing arrives here.
  const channel = { on: () => channel, subscribe: () => channel };
  return {
    supabase: {
      from: () => chain,
      // Checks answer no; functions that return rows (the shot list's scenes) answer none.
      rpc: async (name: string) => ({ data: name === "shotlist_scenes" ? [] : false, error: null }),
      channel: () => channel,
      removeChannel: async () => "ok",
      // Document rooms keep the session's token at hand from the client's auth events.
      auth: { onAuthStateChange: () => ({ data: { subscription: { unsubscribe() {} } } }) },
    },
  };
});

vi.mock("@/lib/flags/featureFlags", async (importOriginal) => {
  const actual = await importOriginal<typeof import("@/lib/flags/featureFlags")>();
  return {
    ...actual,
    useFeatureFlag: (flag: string) => (flag === "layout-sandbox" ? flags.sandbox : actual.useFeatureFlag(flag)),
  };
});

// The signed-in frame and the project shell load on first use, like the pages; loading them once
// up front leaves each case's wait to its page alone. Their first transform is slow on a busy
// machine, as a static import of them was before.
beforeAll(async () => {
  await import("../signedInFrame");
}, 120_000);

afterEach(() => {
  localStorage.clear();
  delete (window as { webkit?: unknown }).webkit;
  flags.sandbox = "off";
});

function visit(path: string, state: AuthState) {
  auth.state = state;
  const router = createMemoryRouter(
    [
      {
        path: "*",
        element: (
          <MarklyProvider>
            <WizardProvider>
              <RecoveryRedirect>
                <AppRoutes />
              </RecoveryRedirect>
            </WizardProvider>
          </MarklyProvider>
        ),
      },
    ],
    { initialEntries: [path] },
  );
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <RouterProvider router={router} />
    </QueryClientProvider>,
  );
  return router;
}

function address(router: ReturnType<typeof createMemoryRouter>): string {
  const { pathname, search, hash } = router.state.location;
  return `${pathname}${search}${hash}`;
}

// Built pages are told apart by their heading, pages still to come by their pending frame.
const BUILT_PAGE_HEADINGS: Readonly<Record<string, string>> = {
  SignIn: "Sign in to Reelmark",
  SignedOutScreen: "You've been logged out",
  Onboarding: "Create your account",
  ForgotPassword: "Forgot your password?",
  ResetPassword: "Set a new password",
  // Without an authorization id the consent page has nothing to ask.
  OAuthConsent: "This link is incomplete",
  // The stand-in backend knows no script link.
  SharedScript: "Script not found",
  SharedShotList: "Link inactive",
  // The stand-in backend knows no invitation token.
  AcceptInvite: "Invite Error",
  // The stand-in backend knows no live-feed token.
  LiveFeedView: "Feed unavailable",
  NotFound: "404",
};

// Built pages whose heading the frame around them repeats are told apart by their test id.
const BUILT_PAGE_TEST_IDS: Readonly<Record<string, string>> = {
  Index: "projects-page",
  ProjectOverview: "project-overview",
  Archive: "archive-page",
  Settings: "settings-page",
  ShareDashboard: "share-dashboard-page",
  UtilitiesBranding: "branding-page",
  UtilitiesContacts: "contacts-page",
  Diagrams: "documents-hub",
  DocumentEditor: "document-page",
  ShareLanding: "share-landing",
  ShotList: "shotlist-page",
  CallsheetEditor: "callsheet-editor-page",
  CallsheetDashboard: "callsheet-dashboard-page",
  // The stand-in backend knows no gear link.
  SharedGearList: "shared-gear-invalid",
};

// Built pages are loaded on first visit, and the first import of a large page module takes its
// time to transform on a busy machine; the wait is longer than the default for that reason.

async function pageShown(expected: string): Promise<string | null> {
  const testId = BUILT_PAGE_TEST_IDS[expected];
  if (testId) return (await screen.findByTestId(testId, undefined, LAZY_MODULE_WAIT)) ? expected : null;
  const heading = BUILT_PAGE_HEADINGS[expected];
  if (heading) return (await screen.findByRole("heading", { name: heading }, LAZY_MODULE_WAIT)) ? expected : null;
  throw new Error(`no test id or heading known for the page ${expected}`);
}

describe("route table", () => {
  it.each<[string, AuthState, string, string]>([
    // Signed in: pages inside the signed-in layout and the project shell.
    ["/", "signed-in", "/", "Index"],
    ["/project/p1", "signed-in", "/project/p1", "ProjectOverview"],
    ["/project/p1/shotlist", "signed-in", "/project/p1/shotlist", "ShotList"],
    ["/project/p1/callsheets/dashboard", "signed-in", "/project/p1/callsheets/dashboard", "CallsheetDashboard"],
    ["/project/p1/callsheets/c9", "signed-in", "/project/p1/callsheets/c9", "CallsheetEditor"],
    ["/project/p1/documents/d1", "signed-in", "/project/p1/documents/d1", "Diagrams"],
    ["/project/p1/finance", "signed-in", "/project/p1", "ProjectOverview"],
    ["/project/p1/set-view", "signed-in", "/project/p1", "ProjectOverview"],
    ["/project/p1/camera-reports/r1", "signed-in", "/project/p1", "ProjectOverview"],
    ["/project/p1/shares", "signed-in", "/project/p1/shares", "ShareDashboard"],
    ["/document/d1", "signed-in", "/document/d1", "DocumentEditor"],
    ["/utilities", "signed-in", "/utilities/contacts", "UtilitiesContacts"],
    ["/utilities/branding", "signed-in", "/utilities/branding", "UtilitiesBranding"],
    ["/settings", "signed-in", "/settings", "Settings"],
    ["/archive", "signed-in", "/archive", "Archive"],
    ["/auth?x=1#y", "guest", "/signin?x=1#y", "SignIn"],
    ["/signin", "signed-in", "/", "Index"],
    ["/onboarding?ref=a", "guest", "/signup?ref=a", "Onboarding"],
    ["/signup", "signed-in", "/", "Index"],
    ["/preset", "signed-in", "/", "Index"],
    ["/_cx-panel/users", "signed-in", "/", "Index"],
    ["/settings", "recovering", "/reset-password", "ResetPassword"],
    ["/forgot-password", "recovering", "/forgot-password", "ForgotPassword"],
    ["/oauth/consent", "signed-in", "/oauth/consent", "OAuthConsent"],
    ["/oauth/consent?authorization_id=a1", "guest", "/signin", "SignIn"],
    // A visitor without a session: public pages open, signed-in pages send to sign in.
    ["/", "guest", "/signin", "SignIn"],
    ["/project/p1", "guest", "/signin", "SignIn"],
    ["/preset", "guest", "/signin", "SignIn"],
    ["/_cx-panel", "guest", "/signin", "SignIn"],
    ["/share/doc/t1", "guest", "/share/doc/t1", "ShareLanding"],
    // A browser that never joined the link is sent to its landing page.
    ["/share/doc/t1/canvas", "guest", "/share/doc/t1", "ShareLanding"],
    ["/share/t1", "guest", "/share/t1", "SharedShotList"],
    ["/share/script/t1", "guest", "/share/script/t1", "SharedScript"],
    ["/live/t1", "guest", "/live/t1", "LiveFeedView"],
    ["/invite/t1", "guest", "/invite/t1", "AcceptInvite"],
    // Unit tests build without the design lab: its gallery pages are absent.
    ["/lab/tokens", "guest", "/lab/tokens", "NotFound"],
    // A session that ended: signed-in pages say so where they are.
    ["/settings", "signed-out", "/settings", "SignedOutScreen"],
    ["/share/gear/t1", "signed-out", "/share/gear/t1", "SharedGearList"],
  ])("%s (%s) lands on %s with %s", async (path, state, landed, page) => {
    const router = visit(path, state);
    expect(await pageShown(page)).toBe(page);
    expect(address(router)).toBe(landed);
    if (landed !== path) expect(router.state.historyAction).toBe("REPLACE");
  });

  it.each<[string, AuthState]>([
    ["/does-not-exist", "guest"],
    ["/does-not-exist", "signed-in"],
    ["/project/p1/no-such-page", "signed-in"],
  ])("%s (%s) shows the not-found page", async (path, state) => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    visit(path, state);
    expect(await screen.findByText("Oops! Page not found")).toBeInTheDocument();
    expect(screen.getByRole("link", { name: "Return to Home" })).toHaveAttribute("href", "/");
    await vi.waitFor(() => expect(logged).toHaveBeenCalledWith("404 Error: User attempted to access non-existent route:", path));
    logged.mockRestore();
  });

  it("shows the loading text while the session is read", () => {
    visit("/settings", "loading");
    expect(screen.getByText("Loading...")).toBeInTheDocument();
  });

  it("sends a visitor of the native host to sign-up until its welcome was seen", async () => {
    (window as { webkit?: unknown }).webkit = { messageHandlers: { reelmarkShell: { postMessage: () => {} } } };
    const first = visit("/", "guest");
    expect(await screen.findByRole("heading", { name: /Reelmark is the creative space/ })).toBeInTheDocument();
    expect(address(first)).toBe("/signup");
  });

  it("opens the sandbox project from /preset once its flag is on, and waits while it loads", async () => {
    flags.sandbox = "loading";
    visit("/preset", "signed-in");
    expect(await screen.findByTestId("preset-sandbox-loading")).toBeInTheDocument();
  });

  it("leads /preset to the sandbox project when its flag is on", async () => {
    flags.sandbox = "on";
    const router = visit("/preset", "signed-in");
    expect(await pageShown("ProjectOverview")).toBe("ProjectOverview");
    expect(address(router)).toBe("/project/00000000-0000-0000-0000-000000000000");
  });
});
