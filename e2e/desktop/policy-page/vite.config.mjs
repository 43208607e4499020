// The desktop policy test's page: built by the page's own build step (the shell page plugin,
// which writes the policy into the page and into the static host's "_headers") for a backend and
// a sync service on ports other than the default build's, then embedded into a shell of its own.
import { shellPage } from "../../../web/build/shellPage.ts";
import { backendPort, syncPort } from "./ports.mjs";

export default {
  root: import.meta.dirname,
  plugins: [
    shellPage({
      backendUrl: `http://127.0.0.1:${backendPort}`,
      syncUrl: `ws://127.0.0.1:${syncPort}`,
      publicAppOrigin: "https://app.reelmark.example",
    }),
  ],
  logLevel: "warn",
};
