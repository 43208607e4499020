// DOM matchers (toBeInTheDocument, toHaveFocus, …) for every component test.
import "@testing-library/jest-dom/vitest";
