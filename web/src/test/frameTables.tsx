// The frame's tables for tests that render a feature without the whole frame.
export { FrameTables } from "@/app/providers/FrameTables";
