import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { defineConfig, loadEnv } from "vite";
import { iconSet } from "./build/iconSet.ts";
import { labBuildRefusal, labDefines } from "./build/labSwitch.ts";
import { mainModuleBudget } from "./build/mainModuleBudget.ts";
import { shellPage } from "./build/shellPage.ts";
import { sourceAlias } from "./build/sourceAlias.ts";
import { DEFAULT_BACKEND_URL, DEFAULT_PUBLIC_APP_ORIGIN } from "./src/lib/deployment/deploymentDefaults.ts";
import { LAB_SETTING_NAMES } from "./src/features/lab/model/labGate.ts";

export default defineConfig(({ command, mode }) => {
  const env = loadEnv(mode, process.cwd(), "VITE_");
  const lab = loadEnv(mode, process.cwd(), [...LAB_SETTING_NAMES]);
  const refusal = command === "build" ? labBuildRefusal(lab, process.env.REELMARK_PAGE_BUILD) : null;
  if (refusal) throw new Error(`web build: ${refusal}`);
  return {
    define: labDefines(lab),
    plugins: [
      react(),
      tailwindcss(),
      iconSet(),
      mainModuleBudget(),
      shellPage({
        backendUrl: env.VITE_BACKEND_URL || DEFAULT_BACKEND_URL,
        analyticsHost: env.VITE_ANALYTICS_HOST,
        analyticsUiHost: env.VITE_ANALYTICS_UI_HOST,
        errorReportingDsn: env.VITE_ERROR_REPORTING_DSN,
        syncUrl: env.VITE_SYNC_URL,
        brandFontUrl: env.VITE_BRAND_FONT_STYLESHEET_URL,
        placeServiceUrls: [
          env.VITE_GEOCODER_URL,
          env.VITE_WEATHER_URL,
          env.VITE_CLIMATE_URL,
          env.VITE_WEATHER_ARCHIVE_URL,
          env.VITE_REVERSE_GEOCODER_URL,
        ],
        mapEmbedUrl: env.VITE_MAP_EMBED_URL,
        publicAppOrigin: env.VITE_PUBLIC_APP_ORIGIN || DEFAULT_PUBLIC_APP_ORIGIN,
        buildRelease: env.VITE_BUILD_RELEASE,
      }),
    ],
    resolve: { alias: sourceAlias },
    logLevel: "warn",
    build: { outDir: "dist", emptyOutDir: true, chunkSizeWarningLimit: 1500 },
  };
});
