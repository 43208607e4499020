// Builds this benchmark's page with the browser-page benchmarks' shared settings.
import { benchPageConfig } from "../support/benchPage.mjs";

export default () => benchPageConfig(import.meta.dirname, "bench-pages");
