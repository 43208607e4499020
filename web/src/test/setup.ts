// DOM matchers (toBeInTheDocument, toHaveFocus, …) for every component test, and a fresh DOM
// between tests: without vitest globals Testing Library cannot register its own clean-up.
import "@testing-library/jest-dom/vitest";
import { cleanup } from "@testing-library/react";
import { afterEach } from "vitest";

afterEach(cleanup);
