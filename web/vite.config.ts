import { defineConfig } from 'vitest/config';
import { countryZonesPlugin } from './scripts/country-zones.mjs';

// Debian 12's Qt WebEngine runs Chromium 102: nothing newer than that may reach the pages.
export default defineConfig({
  base: '/',
  plugins: [countryZonesPlugin()],
  esbuild: { jsx: 'automatic' },
  build: {
    target: 'chrome102',
    outDir: 'dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    reportCompressedSize: false,
    rollupOptions: {
      // The main bundle (main, replay and HUD editor windows), the overlay windows' page and
      // the table simulator's page.
      input: { index: 'index.html', overlay: 'overlay.html', sim: 'sim.html' },
      onwarn(warning, warn) {
        // React libraries mark their modules "use client", which means nothing to a bundle.
        if (warning.code === 'MODULE_LEVEL_DIRECTIVE') return;
        warn(warning);
      },
    },
  },
  server: { port: 5173, strictPort: true },
  test: { include: ['src/**/*.test.ts'], environment: 'node' },
});
