// The analytics library, fetched when analytics starts: without consent or configuration a page
// never downloads it.
import type { PostHog } from "posthog-js";

import { lazyLibrary } from "../util/lazyLibrary";

export const analyticsClient = lazyLibrary<PostHog>("analytics", () => import("posthog-js").then((module) => module.default));
