// DOM matchers (toBeInTheDocument, toHaveFocus, …) for every component test, and a fresh DOM
// between tests: without vitest globals Testing Library cannot register its own clean-up.
import "@testing-library/jest-dom/vitest";
import { cleanup, configure } from "@testing-library/react";
import { afterEach } from "vitest";

// Lazy pages and icon modules load on a busy two-core machine too; one second is not enough.
configure({ asyncUtilTimeout: 5000 });

afterEach(cleanup);
